import { processService } from "../desktop/bridge";
import { isDesktopShell } from "../desktop/isDesktopShell";

/** Where a browser starts again after a crash: the address the user was on, query and fragment included. */
export function restartAddress(location: Pick<Location, "pathname" | "search" | "hash">): string {
  return location.pathname + location.search + location.hash;
}

/** Relaunches the desktop program, or loads again the address the user was on. */
export async function restartClient(): Promise<void> {
  if (isDesktopShell) {
    try {
      await processService.restart();
      return;
    } catch (error) {
      console.error("[DomCrash] restart failed:", error);
    }
  }
  window.location.assign(restartAddress(window.location));
}
