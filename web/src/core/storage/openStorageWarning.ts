import { createElement } from "react";
import { showModalImperative } from "../modals/imperativeModals";
import { StorageWarningDialog } from "./StorageWarningDialog";
import type { StorageUsage } from "./storageUsageStore";

export const STORAGE_WARNING_DELAY_MS = 500;

/** Opens the storage warning half a second from now; the returned function cancels it. */
export function scheduleStorageWarning(storage: StorageUsage, isAdmin: boolean): () => void {
  const timer = setTimeout(() => {
    void showModalImperative((resolve) => createElement(StorageWarningDialog, { storage, isAdmin, close: () => resolve() }), {
      size: "md",
    });
  }, STORAGE_WARNING_DELAY_MS);
  return () => clearTimeout(timer);
}
