import { isDesktopShell } from "../env/isDesktopShell";

type ProcessApi = { process?: { restart?: () => Promise<unknown> } };

/** Where a browser starts again after a crash: the supplier portal stays in the portal. */
export function restartAddress(pathname: string): string {
  return pathname.startsWith("/supplier") ? "/supplier" : "/";
}

/** Relaunches the desktop program, or reloads the client's start page. */
export async function restartClient(): Promise<void> {
  if (isDesktopShell) {
    try {
      const api = (window as unknown as { __VORNHAL__?: ProcessApi }).__VORNHAL__;
      if (!api?.process?.restart) throw new Error("process service unavailable");
      await api.process.restart();
      return;
    } catch (error) {
      console.error("[DomCrash] restart failed:", error);
    }
  }
  window.location.assign(restartAddress(window.location.pathname));
}
