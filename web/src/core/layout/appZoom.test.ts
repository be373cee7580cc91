// @vitest-environment jsdom
const desktop = vi.hoisted(() => ({ value: false }));
vi.mock("../desktop/isDesktopShell", () => ({
  get isDesktopShell() {
    return desktop.value;
  },
  detectDesktopShell: () => desktop.value,
}));

import { appZoom, applyZoomLevel } from "./appZoom";
import { preferencesStore } from "./preferencesStore";
import { findZoomLevel } from "./zoomLevels";

type Internals = { invoke: ReturnType<typeof vi.fn> };
const bridgeWindow = window as unknown as { __VORNHAL_INTERNALS__?: Internals };

function installBridge(invoke = vi.fn(async () => null)) {
  bridgeWindow.__VORNHAL_INTERNALS__ = { invoke };
  return invoke;
}

afterEach(() => {
  delete bridgeWindow.__VORNHAL_INTERNALS__;
  desktop.value = false;
  document.documentElement.style.removeProperty("zoom");
  vi.restoreAllMocks();
});

describe("appZoom", () => {
  it.each([
    [0, "1"],
    ["x", "1"],
    [-2, "1"],
    [Number.NaN, "1"],
    [1.2, "1.2"],
  ])("in a browser, factor %s sets the root element's CSS zoom to %s", async (factor, css) => {
    await appZoom(factor);
    expect(document.documentElement.style.getPropertyValue("zoom")).toBe(css);
  });

  it.each([
    [1.2, 1.2],
    [0, 1],
    ["x", 1],
  ])("in the desktop shell, factor %s goes to the host as set_user_zoom %s and leaves CSS alone", async (factor, sent) => {
    desktop.value = true;
    const invoke = installBridge();
    await appZoom(factor);
    expect(invoke).toHaveBeenCalledWith("set_user_zoom", { factor: sent });
    expect(document.documentElement.style.getPropertyValue("zoom")).toBe("");
  });

  it("logs a warning when the host refuses, and does not throw", async () => {
    desktop.value = true;
    installBridge(vi.fn(async () => Promise.reject("Command set_user_zoom not found")));
    const warn = vi.spyOn(console, "warn").mockImplementation(() => {});
    await expect(appZoom(1)).resolves.toBeUndefined();
    expect(warn).toHaveBeenCalledWith(
      "[appZoom] failed to set zoom via IPC",
      expect.objectContaining({ message: "Command set_user_zoom not found" }),
    );
  });
});

describe("zoom preferences", () => {
  it("applyZoomLevel stores the factor under user-preferences and applies it", async () => {
    await applyZoomLevel(0.9);
    expect(preferencesStore.getState().zoomLevel).toBe(0.9);
    expect(JSON.parse(localStorage.getItem("user-preferences")!)).toMatchObject({ state: { zoomLevel: 0.9 }, version: 0 });
    expect(document.documentElement.style.getPropertyValue("zoom")).toBe("0.9");
  });

  it("findZoomLevel falls back to Normal for a factor not in the table", () => {
    expect(findZoomLevel(1.1).label).toBe("Normal");
    expect(findZoomLevel(1.2).label).toBe("Zoomed");
  });
});
