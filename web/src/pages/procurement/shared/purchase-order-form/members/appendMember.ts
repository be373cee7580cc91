import { peekNextPoNumber } from "@/features/purchaseOrders";
import { appendedEntry, PURCHASE_ORDER_LIST, purchaseOrderViewPath, type EntryMember } from "../entryMember";
import { quotedEntryLines } from "../entryLines";
import { fetchPurchaseOrder, fetchVendorQuotation } from "../entryRequests";

/** A vendor's quoted lines added below a draft's own, the draft's charges and note kept as they are. */
export const appendMember = (poId: string, eventId: string, invitationId: string): EntryMember => {
  const draftView = purchaseOrderViewPath(poId);
  return {
    title: "Append to Purchase Order",
    loader: ["Loading Purchase Order", "Merging this RFQ into the draft purchase order…"],
    load: async () => {
      const [order, vendor, peek] = await Promise.all([
        fetchPurchaseOrder(poId, "Failed to load purchase order"),
        fetchVendorQuotation(eventId, invitationId),
        peekNextPoNumber(),
      ]);
      if (!order.ok) return { ok: false, message: "Failed to load purchase order", variant: "danger", to: PURCHASE_ORDER_LIST };
      if (!vendor.ok) return { ok: false, message: "Failed to load vendor quotation", variant: "danger", to: draftView };
      const vendorSupplier = vendor.data.supplier?._id;
      if (order.data.idOfSupplier && vendorSupplier && order.data.idOfSupplier !== vendorSupplier)
        return { ok: false, message: "This draft belongs to a different supplier than the RFQ — cannot append.", variant: "danger", to: draftView };
      if (order.data.currentStatus !== "draft")
        return { ok: false, message: "This purchase order is no longer a draft — cannot append.", variant: "danger", to: draftView };
      const appended = quotedEntryLines(vendor.data.lineItems ?? []);
      if (appended.length === 0)
        return {
          ok: false,
          message: "Vendor has no quotable lines to append — every line is no-bid or unquoted.",
          variant: "warning",
          to: draftView,
        };
      const texts = {
        separator: "Appended from this RFQ",
        notice: "The draft's existing products are loaded first; this RFQ's products have been appended below. Review and save.",
      };
      return { ok: true, entry: appendedEntry(order.data, appended, peek.autoMode, texts) };
    },
    isEditPage: true,
    supplierLocked: true,
    contactLocked: true,
    saveLabel: "Save",
    cancelTo: draftView,
    save: {
      subtitle: "Appending products to the purchase order…",
      path: "append-from-rfq",
      body: (fields, entry) => ({ _id: poId, ...fields, ...entry?.draft, sourcingEventId: eventId, vendorInvitationId: invitationId }),
      success: "Products appended to purchase order",
      fallback: "Append failed",
      to: () => draftView,
    },
  };
};
