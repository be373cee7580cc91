import { act, render, screen } from "@testing-library/react";
import { LoaderOverlay } from "./LoaderOverlay";
import { loaderStore } from "./loaderStore";

afterEach(() => act(() => loaderStore.getState().hideLoader()));

describe("LoaderOverlay", () => {
  it("shows the store's texts while visible and is hidden from the page's readers while hidden", () => {
    render(<LoaderOverlay />);
    const overlay = screen.getByTestId("loader-overlay");
    expect(overlay).toHaveAttribute("aria-hidden", "true");
    expect(screen.queryByRole("status")).not.toBeInTheDocument();

    act(() => loaderStore.getState().showLoader("Setting Up Environment", "One moment"));
    expect(overlay).toHaveAttribute("aria-hidden", "false");
    expect(screen.getByRole("status")).toHaveTextContent("Setting Up Environment");
    expect(screen.getByRole("status")).toHaveTextContent("One moment");
  });

  it("draws a solid layer without blur in low-device mode", () => {
    render(<LoaderOverlay lowDeviceMode />);
    act(() => loaderStore.getState().showLoader("Loading"));
    const overlay = screen.getByTestId("loader-overlay");
    expect(overlay).toHaveClass("no-motion", "bg-white");
    expect(overlay).not.toHaveClass("backdrop-blur-xl");
  });
});
