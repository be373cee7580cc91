import { create } from "zustand";
import { createJSONStorage, persist } from "zustand/middleware";
import type { SupplierSort } from "./supplierMatchOrder";

type SupplierMatchSortState = { sort: SupplierSort; setSort: (sort: SupplierSort) => void };

/** How the supplier match lists suppliers, kept in local storage across restarts. */
export const useSupplierMatchSort = create<SupplierMatchSortState>()(
  persist((set) => ({ sort: "quantitative", setSort: (sort) => set({ sort }) }), {
    name: "po-supplier-match-sort",
    storage: createJSONStorage(() => localStorage),
    partialize: (state) => ({ sort: state.sort }),
    merge: (persisted, current) => {
      const sort = (persisted as Partial<SupplierMatchSortState> | undefined)?.sort;
      return { ...current, sort: sort === "alphabetical" ? "alphabetical" : "quantitative" };
    },
  }),
);
