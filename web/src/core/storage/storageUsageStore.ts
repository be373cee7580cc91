import { create } from "zustand";

export type StorageUsage = {
  /** Used share as a fraction, 0 to 1. */
  percent: number;
  usedBytes: number;
  quotaBytes: number;
  warn: boolean;
  blockRoutes: boolean;
};

type StorageUsageState = {
  storage: StorageUsage | undefined;
  setStorageUsage: (storage: StorageUsage | undefined) => void;
};

/** The firm's storage usage as the service last reported it. */
export const storageUsageStore = create<StorageUsageState>()((set) => ({
  storage: undefined,
  setStorageUsage: (storage) => set({ storage }),
}));

export function setStorageUsage(storage: StorageUsage | undefined): void {
  storageUsageStore.getState().setStorageUsage(storage);
}

export function useStorageUsage(): StorageUsage | undefined {
  return storageUsageStore((state) => state.storage);
}
