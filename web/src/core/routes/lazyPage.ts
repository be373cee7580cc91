import { lazy, type ComponentType } from "react";

/**
 * Imports a module, and imports it once more when the first try fails: a single dropped
 * fetch of a page's chunk (a flaky network, a server restarting) must not crash the app.
 * A second failure is passed on.
 */
export function importWithOneRetry<T>(importer: () => Promise<T>): Promise<T> {
  return importer().catch((error: unknown) => {
    console.warn("[routes] a page module failed to load; trying once more:", error);
    return importer();
  });
}

/** A lazily loaded page whose module is fetched a second time before its failure is shown. */
// Route components take whatever props their page declares.
// eslint-disable-next-line @typescript-eslint/no-explicit-any
export function lazyPage<T extends ComponentType<any>>(importer: () => Promise<{ default: T }>) {
  return lazy(() => importWithOneRetry(importer));
}
