import { notOpenable, registeredRecordOpener, type NavigateAfterClosing, type RecordOpener, type RecordOpenerContext } from "@/core/records";
import { showToast } from "@/shared/kit";
import type { WhereUsedRow } from "./whereUsedTypes";

const goTo =
  (path: (context: RecordOpenerContext) => string): RecordOpener =>
  (context) =>
    context.navigate(path(context));

const goToWithField =
  (field: string, base: string, missing?: (type: string, id: string) => string) =>
  (type: string): RecordOpener =>
  ({ row, id, navigate }) => {
    const parent = row[field];
    if (typeof parent !== "string" || !parent) return notOpenable(missing?.(type, id));
    navigate(`${base}${parent}`);
  };

const enquiryOf = goToWithField("enquiryId", "/enquiry/view/", (type, id) => `Open the enquiry list to find ${type} ${id}.`);
const purchaseOrderOf = goToWithField(
  "purchaseOrderId",
  "/procurement/purchase-orders/view/",
  (type, id) => `Open the PO list to find ${type} ${id}.`,
);

/** Record types whose records open by address alone; modal openers come from their subsystems. */
const addressOpeners: Record<string, RecordOpener> = {
  Enquiry: goTo(({ id }) => `/enquiry/view/${id}`),
  Order: goTo(({ id }) => `/enquiry/orders/${id}`),
  PurchaseOrder: goTo(({ id }) => `/procurement/purchase-orders/view/${id}`),
  EnquiryNote: enquiryOf("EnquiryNote"),
  EnquiryEditLogs: enquiryOf("EnquiryEditLogs"),
  PurchaseOrderNote: purchaseOrderOf("PurchaseOrderNote"),
  PurchaseOrderEditLogs: purchaseOrderOf("PurchaseOrderEditLogs"),
  QuotationDraft: goToWithField("enquiryId", "/enquiry/view/")("QuotationDraft"),
  PurchaseOrderDraft: goToWithField("purchaseOrderId", "/procurement/purchase-orders/view/")("PurchaseOrderDraft"),
  QuotationQueue: goTo(() => "/enquiry/follow-up"),
  PurchaseOrderQueue: goTo(() => "/procurement/po-follow-up"),
  SourcingEvent: goTo(() => "/procurement/enquiries"),
  VendorInvitation: goTo(() => "/procurement/enquiries"),
  VendorDispatchQueue: goTo(() => "/procurement/enquiries"),
  SupplierQuotationDraft: goTo(() => "/procurement/enquiries"),
  DeliveryReceiptQueue: goTo(() => "/inventory/delivery-recipt"),
  StockTransfer: goTo(() => "/inventory/stock"),
  StockConversion: goTo(() => "/inventory/stock"),
  LeaveApplication: goTo(() => "/human-resources/attendance"),
  AttendanceRecord: goTo(() => "/human-resources/attendance"),
  SalaryRevision: goTo(() => "/human-resources/settings"),
  LeaveType: goTo(() => "/human-resources/settings"),
  Holiday: goTo(() => "/human-resources/settings"),
  ExpenseCategory: goTo(() => "/human-resources/settings"),
  ExpenseVoucher: goTo(() => "/human-resources/expences"),
  ExpenseAdvance: goTo(() => "/human-resources/expences"),
  ExpensePayment: goTo(() => "/human-resources/expences"),
  TravelEntry: goTo(() => "/human-resources/expences"),
  EnquiryFolder: goTo(() => "/enquiry"),
};

async function copyIdQuietly(id: string): Promise<void> {
  try {
    await navigator.clipboard.writeText(id);
  } catch {
    // The toast still tells the user which record it was.
  }
}

/** Opens the record `row` of record type `type` with the opener its subsystem registered. */
export async function openRecordByType(type: string, row: WhereUsedRow, navigate: NavigateAfterClosing): Promise<void> {
  const id = typeof row._id === "string" && row._id ? row._id : null;
  if (!id) {
    showToast("No id on this row — cannot open.", { variant: "warning" });
    return;
  }
  const opener = registeredRecordOpener(type) ?? addressOpeners[type];
  const outcome = opener ? await opener({ id, row, navigate }) : notOpenable();
  if (outcome && outcome.notOpenable) {
    await copyIdQuietly(id);
    showToast(outcome.message ?? `Open not wired for ${type}. ID copied to clipboard.`, { variant: "warning" });
  }
}
