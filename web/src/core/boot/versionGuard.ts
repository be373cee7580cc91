import { CLIENT_VERSION } from "../service/clientVersion";

export const ROOT_VERSION_KEY = "__app_root_version__";
export const TABLE_LAYOUTS_KEY = "__table_ctrl__";

/**
 * Runs before any other client code: when the stored client version differs
 * from this one, drops the saved table layouts (their shape may have changed)
 * and stores the new version. No other key is touched.
 */
export function versionGuard(storage: Storage | undefined = globalThis.localStorage): void {
  try {
    if (!storage) return;
    const previous = storage.getItem(ROOT_VERSION_KEY);
    if (previous === CLIENT_VERSION) return;
    storage.removeItem(TABLE_LAYOUTS_KEY);
    storage.setItem(ROOT_VERSION_KEY, CLIENT_VERSION);
    if (previous !== null) {
      console.info(`[versionGuard] root version changed: ${previous} -> ${CLIENT_VERSION}. localStorage cleared.`);
    }
  } catch {
    // storage unavailable (private mode, quota): start without the guard
  }
}
