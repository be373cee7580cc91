import { act, render, screen } from "@testing-library/react";
import { toast } from "@heroui/react";
import { loaderStore } from "@/core/loader/loaderStore";
import { DeferredToastRegion } from "./DeferredToastRegion";

vi.mock("./ToastRegion", () => ({ default: () => <div role="region" aria-label="Notifications" /> }));

describe("DeferredToastRegion", () => {
  afterEach(() => {
    toast.clear();
    loaderStore.getState().hideLoader();
  });

  it("is not drawn while the first screen is loading, and is drawn at once for a toast raised meanwhile", async () => {
    loaderStore.getState().showLoader("Setting Up Environment");
    render(<DeferredToastRegion />);
    expect(screen.queryByRole("region")).toBeNull();
    act(() => void toast.danger("Login failed: wrong password"));
    expect(await screen.findByRole("region", { name: "Notifications" })).toBeInTheDocument();
  });
});
