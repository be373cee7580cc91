import { create } from "zustand";
import type { StorageState } from "@vornhal/model/socket";

/** The firm's storage usage as `initMessage` carries it. */
export type StorageUsage = StorageState;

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
