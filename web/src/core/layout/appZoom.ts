import { isDesktopShell } from "../desktop/isDesktopShell";
import { hostCommands } from "../desktop/bridge";
import { preferencesStore } from "./preferencesStore";

/** A usable zoom factor: a finite number above 0, anything else 1. */
export function usableZoomFactor(factor: unknown): number {
  return typeof factor === "number" && Number.isFinite(factor) && factor > 0 ? factor : 1;
}

/**
 * Applies a zoom factor: in the desktop shell the host zooms its web view
 * (command `set_user_zoom`); in a browser the root element gets a CSS zoom.
 */
export async function appZoom(factor: unknown): Promise<void> {
  const usable = usableZoomFactor(factor);
  if (isDesktopShell) {
    try {
      await hostCommands.setUserZoom(usable);
    } catch (error) {
      console.warn("[appZoom] failed to set zoom via IPC", error);
    }
    return;
  }
  document.documentElement.style.setProperty("zoom", String(usable));
}

/** Stores the factor as the user's zoom level, then applies it. Used by Settings. */
export function applyZoomLevel(factor: number): Promise<void> {
  preferencesStore.getState().setZoomLevel(factor);
  return appZoom(factor);
}
