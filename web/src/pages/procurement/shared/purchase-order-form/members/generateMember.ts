import { peekNextPoNumber } from "@/features/purchaseOrders";
import { newOrderSave, type EntryMember } from "../entryMember";
import { quotedEntryLines } from "../entryLines";
import { fetchVendorQuotation } from "../entryRequests";
import { blankEntryValues } from "../useEntryLines";

export const NO_QUOTABLE_LINES = "Vendor has no quotable lines — every line is no-bid or unquoted.";

/** A new order at a vendor's quoted prices, addressed to that vendor. */
export const generateMember = (eventId: string, invitationId: string): EntryMember => ({
  title: "Generate Purchase Order",
  loader: ["Loading Vendor Quotation", "Pre-filling purchase order from vendor's prices…"],
  load: async () => {
    const [vendor, peek] = await Promise.all([fetchVendorQuotation(eventId, invitationId), peekNextPoNumber()]);
    const autoNumbering = peek.autoMode;
    if (!vendor.ok) return { ok: false, message: "Failed to load vendor quotation", variant: "danger", autoNumbering };
    const products = quotedEntryLines(vendor.data.lineItems ?? []);
    if (products.length === 0) return { ok: false, message: NO_QUOTABLE_LINES, variant: "warning", autoNumbering };
    const quotation = vendor.data.invitation?.quotation;
    const values = {
      ...blankEntryValues(),
      idOfSupplier: vendor.data.supplier?._id ?? "",
      idOfSupplierContactPerson: vendor.data.contactPerson?._id ?? null,
      poNumber: autoNumbering ? peek.previewed : "",
      supplierQuotationNo: quotation?.quotationNo ?? "",
      offerDate: quotation?.dateOfOffer ?? null,
      products,
    };
    return { ok: true, entry: { values, autoNumbering } };
  },
  isEditPage: true,
  supplierLocked: true,
  contactLocked: true,
  saveLabel: "Save Purchase Order",
  save: newOrderSave("Purchase order draft saved", { sourcingEventId: eventId, vendorInvitationId: invitationId }),
});
