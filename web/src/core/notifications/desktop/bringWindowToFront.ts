import { windowCall } from "./desktopBridge";

/** Unminimises, shows and focuses the window, and keeps it on top for a moment so it surfaces. */
export async function bringWindowToFront(): Promise<void> {
  try {
    await windowCall("unminimize");
    await windowCall("show");
    await windowCall("set_focus");
    await windowCall("set_always_on_top", { value: true });
    setTimeout(() => {
      windowCall("set_always_on_top", { value: false }).catch((error: unknown) => console.error("Error bringing window to front:", error));
    }, 100);
  } catch (error) {
    console.error("Error bringing window to front:", error);
  }
}
