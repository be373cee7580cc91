import { render, screen } from "@testing-library/react";
import { Suspense } from "react";
import { deferredComponent } from "./deferredComponent";

const Loaded = () => <p>loaded</p>;

describe("deferredComponent", () => {
  beforeEach(() => vi.spyOn(console, "warn").mockImplementation(() => {}));
  afterEach(() => vi.restoreAllMocks());

  it("forgets a load that failed twice, so the drawing fetches again, and fetches no more once loaded", async () => {
    const importer = vi
      .fn<() => Promise<{ default: typeof Loaded }>>()
      .mockRejectedValueOnce(new Error("dropped"))
      .mockRejectedValueOnce(new Error("dropped again"))
      .mockResolvedValue({ default: Loaded });
    const Deferred = deferredComponent(importer);

    await expect(Deferred.load()).resolves.toBeUndefined();
    expect(importer).toHaveBeenCalledTimes(2);

    render(
      <Suspense fallback={null}>
        <Deferred />
      </Suspense>,
    );
    expect(await screen.findByText("loaded")).toBeInTheDocument();
    await Deferred.load();
    expect(importer).toHaveBeenCalledTimes(3);
  });

  it("shares one fetch between an early load and the drawing", async () => {
    const importer = vi.fn(() => Promise.resolve({ default: Loaded }));
    const Deferred = deferredComponent(importer);
    const early = Deferred.load();
    render(
      <Suspense fallback={null}>
        <Deferred />
      </Suspense>,
    );
    await early;
    expect(await screen.findByText("loaded")).toBeInTheDocument();
    expect(importer).toHaveBeenCalledTimes(1);
  });
});
