import { peekNextPoNumber } from "@/features/purchaseOrders";
import { newOrderSave, storedHeader, type EntryMember } from "../entryMember";
import { copiedEntryLine } from "../entryLines";
import { fetchOrderToCopy } from "../entryRequests";

/** A new order from an old one: today's date, a fresh number and the supplier free to change. */
export const copyMember = (id: string): EntryMember => ({
  title: "Copy Purchase Order",
  loader: ["Loading Purchase Order", "Fetching PO data to copy…"],
  load: async () => {
    const [order, peek] = await Promise.all([fetchOrderToCopy(id), peekNextPoNumber()]);
    if (!order.ok) return { ok: false, message: order.message, variant: "danger", autoNumbering: peek.autoMode };
    const values = {
      ...storedHeader(order.data),
      dateOfPo: Date.now(),
      poNumber: peek.autoMode ? peek.previewed : "",
      products: order.data.products.map(copiedEntryLine),
    };
    return { ok: true, entry: { values, autoNumbering: peek.autoMode } };
  },
  isEditPage: true,
  supplierLocked: false,
  contactLocked: false,
  saveLabel: "Save Purchase Order",
  save: newOrderSave("Purchase order copied successfully"),
});
