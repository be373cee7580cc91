import { importWithOneRetry } from "./lazyPage";

describe("importWithOneRetry", () => {
  beforeEach(() => vi.spyOn(console, "warn").mockImplementation(() => {}));
  afterEach(() => vi.restoreAllMocks());

  it.each([
    ["loads at once", [true], "page", 1],
    ["loads on the second try after one failed fetch", [false, true], "page", 2],
    ["passes on the second failure", [false, false], "second fetch failed", 2],
  ])("%s", async (_name, outcomes, expected, tries) => {
    const importer = vi.fn(async () => {
      const attempt = importer.mock.calls.length;
      if (outcomes[attempt - 1]) return "page";
      throw new Error(attempt === 1 ? "first fetch failed" : "second fetch failed");
    });
    await expect(importWithOneRetry(importer).catch((error: Error) => error.message)).resolves.toBe(expected);
    expect(importer).toHaveBeenCalledTimes(tries);
  });
});
