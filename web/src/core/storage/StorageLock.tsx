import type { ReactNode } from "react";
import { signOutQuietly } from "../session/signOut";
import { useCurrentUser } from "../session/currentUserStore";
import { formatBytes, formatStoragePercent } from "./formatBytes";
import { useStorageUsage, type StorageUsage } from "./storageUsageStore";

async function logOutAndRestart(): Promise<void> {
  await signOutQuietly();
  window.location.assign("/");
}

export function storageFullText(storage: StorageUsage): string {
  return (
    `Your firm's storage is ${formatStoragePercent(storage.percent)} full` +
    ` (${formatBytes(storage.usedBytes)} of ${formatBytes(storage.quotaBytes)})` +
    ". The app is locked for non-admin users until space is freed. Please contact your firm admin."
  );
}

/**
 * Locks the application for everyone but the user named "admin" while the
 * service says the firm's storage is full.
 */
export function StorageLock({ children }: { children?: ReactNode }) {
  const storage = useStorageUsage();
  const user = useCurrentUser();
  if (!storage?.blockRoutes || user?.username === "admin") return <>{children}</>;
  return (
    <div className="flex min-h-screen items-center justify-center p-6">
      <div className="w-full max-w-md rounded-2xl border border-neutral-200 bg-white p-8 text-center shadow-lg dark:border-neutral-800 dark:bg-neutral-900">
        <h2 className="mb-3 text-xl font-semibold">Storage full</h2>
        <p className="mb-6 text-sm">{storageFullText(storage)}</p>
        <button
          type="button"
          className="rounded-full bg-neutral-900 px-6 py-2 text-sm font-medium text-white dark:bg-white dark:text-neutral-900"
          onClick={() => void logOutAndRestart()}
        >
          Logout
        </button>
      </div>
    </div>
  );
}
