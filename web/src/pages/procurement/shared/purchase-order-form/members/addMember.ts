import { peekNextPoNumber } from "@/features/purchaseOrders";
import { newOrderSave, type EntryMember } from "../entryMember";
import { blankEntryValues } from "../useEntryLines";

/** A blank order; in automatic numbering it shows the number it would get. */
export const addMember = (): EntryMember => ({
  title: "Generate Purchase Order",
  load: async () => {
    const peek = await peekNextPoNumber();
    return { ok: true, entry: { values: { ...blankEntryValues(), poNumber: peek.autoMode ? peek.previewed : "" }, autoNumbering: peek.autoMode } };
  },
  isEditPage: false,
  supplierLocked: false,
  contactLocked: false,
  saveLabel: "Save Purchase Order",
  save: newOrderSave("Purchase order saved successfully"),
});
