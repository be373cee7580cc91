export { formatBytes, formatStoragePercent } from "./formatBytes";
export { storageUsageStore, setStorageUsage, useStorageUsage, type StorageUsage } from "./storageUsageStore";
export { StorageWarningDialog } from "./StorageWarningDialog";
export { scheduleStorageWarning, STORAGE_WARNING_DELAY_MS } from "./openStorageWarning";
export { StorageLock } from "./StorageLock";
