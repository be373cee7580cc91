import { isDesktopShell } from "@/core/desktop/isDesktopShell";
import { WEB_BUILD_VERSION } from "@/core/service/clientVersion";
import { deleteAllCaches, runPurgeSteps, unregisterAllServiceWorkers, type PurgeStep } from "./purgeServiceWorkersAndCaches";

export const VERSION_FILE_URL = "/version.json";
/** Checks closer together than this are skipped. */
export const VERSION_CHECK_INTERVAL_MS = 60_000;

type VersionCheckEnvironment = {
  fetchVersionFile: () => Promise<Response>;
  now: () => number;
  /** In order: every cache, every service worker, session storage. */
  purgeSteps: readonly PurgeStep[];
  reloadWithFreshQuery: (stamp: number) => void;
};

const browserEnvironment: VersionCheckEnvironment = {
  fetchVersionFile: () => fetch(VERSION_FILE_URL, { method: "GET", cache: "no-store", credentials: "omit" }),
  now: () => Date.now(),
  purgeSteps: [deleteAllCaches, unregisterAllServiceWorkers, () => sessionStorage.clear()],
  reloadWithFreshQuery: (stamp) => {
    const next = new URL(window.location.href);
    next.searchParams.set("v", String(stamp));
    window.location.replace(next.toString());
  },
};

/**
 * Compares the page's web build version with the server's "/version.json" and,
 * when they differ in any way, purges caches, service workers and session
 * storage (in that order, each step going on after a failure of the one before) and reloads with a fresh `v` query parameter (at most once per page).
 */
export function createVersionChecker(environment: VersionCheckEnvironment = browserEnvironment) {
  let lastCheckAt: number | undefined;
  let purging = false;

  async function purgeAndReload(): Promise<void> {
    if (purging) return;
    purging = true;
    await runPurgeSteps(environment.purgeSteps, (error) => console.warn("[versionCheck] purge failed:", error));
    environment.reloadWithFreshQuery(environment.now());
  }

  async function check(): Promise<void> {
    const now = environment.now();
    if (lastCheckAt !== undefined && now - lastCheckAt < VERSION_CHECK_INTERVAL_MS) return;
    lastCheckAt = now;
    let version: unknown;
    try {
      const response = await environment.fetchVersionFile();
      if (!response.ok) return;
      version = ((await response.json()) as { version?: unknown } | null)?.version;
    } catch {
      return;
    }
    if (typeof version !== "string" || version === WEB_BUILD_VERSION) return;
    console.warn(`[versionCheck] mismatch: client=${WEB_BUILD_VERSION} server=${version}. Purging caches and reloading.`);
    await purgeAndReload();
  }

  return { check };
}

/** Start-up step, browsers only: checks now and whenever the page becomes visible again. */
export function versionCheck(desktop: boolean = isDesktopShell): void {
  if (desktop || typeof document === "undefined") return;
  const checker = createVersionChecker();
  void checker.check();
  document.addEventListener("visibilitychange", () => {
    if (document.visibilityState === "visible") void checker.check();
  });
}
