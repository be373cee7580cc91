import { Workbox } from "workbox-window";
import { isDesktopShell } from "@/core/desktop/isDesktopShell";
import { purgeServiceWorkersAndCaches } from "./purgeServiceWorkersAndCaches";

export const SERVICE_WORKER_URL = "/sw.js";

/**
 * Browsers get the service worker "/sw.js" for scope "/", registered at once
 * rather than after the load event. The desktop host serves the assets itself,
 * so there every service worker and cache is removed instead.
 */
export function registerServiceWorker(desktop: boolean = isDesktopShell): void {
  if (desktop) {
    void purgeServiceWorkersAndCaches();
    return;
  }
  if (typeof navigator === "undefined" || !("serviceWorker" in navigator)) return;
  try {
    const workbox = new Workbox(SERVICE_WORKER_URL, { scope: "/" });
    workbox.register({ immediate: true }).catch((error: unknown) => console.warn("[pwa] SW registration skipped:", error));
  } catch (error) {
    console.warn("[pwa] SW registration skipped:", error);
  }
}
