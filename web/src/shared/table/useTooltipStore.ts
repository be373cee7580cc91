import { create } from "zustand";
import { createJSONStorage, persist } from "zustand/middleware";

export type TooltipKey = "customer" | "contactPerson" | "product" | "price" | "supplier";
export const tooltipKeys: readonly TooltipKey[] = ["customer", "contactPerson", "product", "price", "supplier"];

export const tooltipVisibilityLabels: Readonly<Record<TooltipKey, string>> = {
  customer: "Customer",
  contactPerson: "Contact Person",
  product: "Product",
  price: "Price/Unit",
  supplier: "Supplier",
};

export const tooltipVisibilityDescriptions: Readonly<Record<TooltipKey, string>> = {
  customer: "Hover preview of customer details",
  contactPerson: "Hover preview of contact person",
  product: "Hover preview of product info",
  price: "Hover preview of pricing breakdown",
  supplier: "Hover preview of supplier details",
};

const allVisible = (): Record<TooltipKey, boolean> => ({ customer: true, contactPerson: true, product: true, price: true, supplier: true });

type TooltipState = {
  visible: Record<TooltipKey, boolean>;
  toggle: (key: TooltipKey) => void;
  reset: () => void;
};

/** Which hover previews the lists show, kept in local storage. */
export const useTooltipStore = create<TooltipState>()(
  persist(
    (set) => ({
      visible: allVisible(),
      toggle: (key) => set((state) => ({ visible: { ...state.visible, [key]: !state.visible[key] } })),
      reset: () => set({ visible: allVisible() }),
    }),
    {
      name: "enquiry-tooltip-visibility",
      storage: createJSONStorage(() => localStorage),
      partialize: (state) => ({ visible: state.visible }),
      merge: (persisted, current) => ({
        ...current,
        visible: { ...allVisible(), ...((persisted as Partial<TooltipState> | undefined)?.visible ?? {}) },
      }),
    },
  ),
);
