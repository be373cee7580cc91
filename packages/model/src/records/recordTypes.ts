/**
 * Record type names shared with the service: the where-used protocol names targets
 * and referencing sources by them, and the open-record action dispatches on them.
 */
export const recordTypeNames = [
  "Customer",
  "ContactPerson",
  "Supplier",
  "SupplierContactPerson",
  "ProductHead",
  "ProductCode",
  "ProductUnit",
  "Make",
  "AdditionalCharge",
  "EnquiryFolder",
  "Enquiry",
  "EnquiryDraft",
  "QuotationDraft",
  "EnquiryNote",
  "EnquiryEditLogs",
  "QuotationQueue",
  "Order",
  "DeliveryReceiptQueue",
  "SourcingEvent",
  "VendorInvitation",
  "VendorDispatchQueue",
  "SupplierQuotationDraft",
  "PurchaseOrder",
  "PurchaseOrderDraft",
  "PurchaseOrderNote",
  "PurchaseOrderEditLogs",
  "PurchaseOrderQueue",
  "StockArrival",
  "StockDelivery",
  "StockTransfer",
  "StockAdjustment",
  "StockConversion",
  "AssemblyCost",
  "Godown",
  "Room",
  "Rack",
  "User",
  "AttendanceRecord",
  "LeaveApplication",
  "LeaveType",
  "Holiday",
  "CompOffLedger",
  "SalaryRevision",
  "ExpenseCategory",
  "ExpenseVoucher",
  "ExpenseAdvance",
  "ExpensePayment",
  "TravelEntry",
  "PetrolRateRevision",
  "EmailAccount",
  "EmailLog",
  "Notification",
  "UserPreferences",
  "FileUpload",
] as const;
export type RecordTypeName = (typeof recordTypeNames)[number];

/** Where-used source key for the users placed under a user. */
export const USER_SUBORDINATES_SOURCE = "User-subordinates";

/** Every name a where-used target or source may carry. */
export type WhereUsedSourceName = RecordTypeName | typeof USER_SUBORDINATES_SOURCE;

export function isRecordTypeName(value: unknown): value is RecordTypeName {
  return typeof value === "string" && (recordTypeNames as readonly string[]).includes(value);
}
