import { create } from "zustand";
import { createJSONStorage, persist } from "zustand/middleware";

type PurchaseOrderDefaults = {
  /** The status the list opens with; empty for all. */
  defaultStatus: string;
  setDefaultStatus: (status: string) => void;
};

/** The purchase-order list's remembered defaults, in local storage. */
export const usePurchaseOrderDefaults = create<PurchaseOrderDefaults>()(
  persist(
    (set) => ({
      defaultStatus: "",
      setDefaultStatus: (defaultStatus) => set({ defaultStatus }),
    }),
    {
      name: "purchase-order-defaults",
      storage: createJSONStorage(() => localStorage),
      partialize: (state) => ({ defaultStatus: state.defaultStatus }),
    },
  ),
);
