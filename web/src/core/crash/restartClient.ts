import { processService } from "../desktop/bridge";
import { isDesktopShell } from "../desktop/isDesktopShell";

/** Where a browser starts again after a crash: the supplier portal stays in the portal. */
export function restartAddress(pathname: string): string {
  return pathname.startsWith("/supplier") ? "/supplier" : "/";
}

/** Relaunches the desktop program, or reloads the client's start page. */
export async function restartClient(): Promise<void> {
  if (isDesktopShell) {
    try {
      await processService.restart();
      return;
    } catch (error) {
      console.error("[DomCrash] restart failed:", error);
    }
  }
  window.location.assign(restartAddress(window.location.pathname));
}
