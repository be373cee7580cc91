import { peekNextPoNumber } from "@/features/purchaseOrders";
import { purchaseOrderViewPath, storedHeader, type EntryMember } from "../entryMember";
import { storedEntryLine } from "../entryLines";
import { fetchPurchaseOrder } from "../entryRequests";

/** A draft, or a sent order being revised (the service returns it to draft); the supplier stays. */
export const editMember = (id: string): EntryMember => ({
  title: "Edit Purchase Order",
  loader: ["Loading Purchase Order", "Fetching purchase-order data…"],
  load: async () => {
    const [order, peek] = await Promise.all([fetchPurchaseOrder(id, "Failed to load purchase order"), peekNextPoNumber()]);
    if (!order.ok) return { ok: false, message: order.message, variant: "danger", autoNumbering: peek.autoMode };
    const values = { ...storedHeader(order.data), products: order.data.products.map(storedEntryLine) };
    return { ok: true, entry: { values, autoNumbering: peek.autoMode } };
  },
  isEditPage: true,
  supplierLocked: true,
  contactLocked: false,
  saveLabel: "Save Changes",
  save: {
    subtitle: "Updating your purchase order…",
    path: "update",
    body: (fields) => ({ _id: id, ...fields }),
    success: "Purchase order updated",
    fallback: "Update failed",
    to: () => purchaseOrderViewPath(id),
  },
});
