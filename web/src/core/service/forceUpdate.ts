import { isDesktopShell } from "../desktop/isDesktopShell";
import { replacePageLocation } from "./pageLocation";

/** Page event by which the update checker is told to check at once. */
export const FORCE_UPDATE_EVENT = "vornhal:force-update";

let forceUpdateRunning = false;

async function purgeServiceWorkersAndCaches(): Promise<void> {
  try {
    const registrations = (await navigator.serviceWorker?.getRegistrations()) ?? [];
    await Promise.all(registrations.map((registration) => registration.unregister().catch(() => false)));
  } catch {
    // clean-up is best effort; the reload still happens
  }
  try {
    if (typeof caches !== "undefined") {
      const keys = await caches.keys();
      await Promise.all(keys.map((key) => caches.delete(key).catch(() => false)));
    }
  } catch {
    // as above
  }
  try {
    sessionStorage.clear();
  } catch {
    // as above
  }
}

function freshUrl(): string {
  const url = new URL(window.location.href);
  url.searchParams.set("v", String(Date.now()));
  return url.toString();
}

/**
 * The service says this client is too old. Inside the desktop shell the update
 * checker takes over; in a browser the caches are purged and the page reloads
 * with a fresh `v` query. Only one run happens at a time.
 */
export async function forceUpdate(): Promise<void> {
  if (forceUpdateRunning) return;
  forceUpdateRunning = true;
  if (isDesktopShell) {
    window.dispatchEvent(new Event(FORCE_UPDATE_EVENT));
    forceUpdateRunning = false;
    return;
  }
  await purgeServiceWorkersAndCaches();
  // The flag stays set: the page is about to reload.
  replacePageLocation(freshUrl());
}
