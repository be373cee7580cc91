import { custom, date, firstOf, makeColumn, productColumn, qtyColumn, rateColumn, text } from "./whereUsedCells";
import type { WhereUsedAdapter, WhereUsedColumn, WhereUsedRow } from "./whereUsedTypes";

const adapter = (...columns: WhereUsedColumn[]): WhereUsedAdapter => ({ columns });

// Column sets, named after what they show.
const salesLines = adapter(productColumn, qtyColumn, rateColumn, date("Date", "dateOfEnquiry"), text("Status", "currentStatus"));
const poLines = adapter(productColumn, qtyColumn, rateColumn, date("PO Date", "dateOfPo"), text("Status", "status"));
const arrivalLines = adapter(productColumn, qtyColumn, rateColumn, date("Date", "invoiceDate"), text("Status", "status"));
const invitationLines = adapter(productColumn, qtyColumn, makeColumn, date("Date", "date"));
const salesDocument = adapter(
  text("Customer", "customerName"),
  text("Contact", "contactPersonName"),
  date("Date", "dateOfEnquiry"),
  text("Status", "currentStatus"),
);
const purchaseOrder = adapter(
  text("Supplier", "supplierName"),
  text("Contact", "supplierContactPersonName"),
  date("PO Date", "dateOfPo"),
  text("Status", "status"),
);
const sourcingEvent = adapter(text("Status", "status"), date("Created", "createdAt"));
const stockArrival = adapter(text("Supplier", "supplierName"), date("Invoice Date", "invoiceDate"), text("Status", "status"));
const stockDelivery = adapter(
  date("Delivery Date", "deliveryDate"),
  text("Status", "status"),
  custom("Type", (row) => (row.isReturn ? "Return" : "Out")),
);
const transferUnderMake = adapter(date("Date", "createdAt"), text("Quantity", "quantity"));
const transfer = adapter(text("From", "fromGodownName"), text("To", "toGodownName"), text("Qty", "qty"), date("Date", "date"));
const adjustment = adapter(
  date("Date", "date"),
  custom("Change", (row) => {
    const qty = Number(row.signedQty);
    if (row.signedQty === undefined || row.signedQty === null || Number.isNaN(qty)) return "—";
    return qty > 0 ? `+${qty}` : String(qty);
  }),
  text("Notes", "notes"),
);
const conversion = adapter(date("Date", "date"), text("Side", "side"), text("From Qty", "fromQty"), text("To Qty", "toQty"), text("Notes", "notes"));
const assemblyCost = adapter(text("Product Code", "productCodeName"), text("Make", "makeName"), date("Created", "createdAt"));
const named = (label: string) => adapter(text(label, "name"));
const enquiryDraft = adapter(
  custom("Draft", (row) => (row._id ? String(row._id).slice(-8) : "—")),
  date("Updated", "updatedAt"),
);
const quotationDraft = adapter(text("Enquiry No.", "enquiryNo"), date("Updated", "updatedAt"));
const purchaseOrderDraft = adapter(text("PO No.", "poNumber"), date("Updated", "updatedAt"));
const supplierQuotationDraft = adapter(text("RFQ No.", "eventNo"), text("Supplier", "supplierName"), date("Updated", "updatedAt"));
const room = adapter(text("Room", "name"), text("Godown", "parentName"));
const rack = adapter(text("Rack", "name"), text("Room", "parentName"));
const leaveApplication = adapter(
  text("Employee", "userName"),
  text("Leave Type", "leaveTypeName"),
  date("From", "from", "fromDate"),
  date("To", "to", "toDate"),
  text("Status", "status"),
);
const salaryRevision = adapter(text("Employee", "userName"), date("Effective From", "effectiveFrom"), text("New Salary", "newSalary"));
const compOff: WhereUsedAdapter = {
  columns: [
    text("Employee", "userName"),
    custom("Status", (row) => <span className={row.status === "used" ? "text-muted" : "text-success"}>{row.status ? String(row.status) : "—"}</span>),
    date("Credited", "creditedAt"),
    custom("Used", (row) => (row.status === "used" ? date("Used", "usedAt").render(row) : "—")),
  ],
  rowClassName: (row) => (row.status === "used" ? "opacity-70" : undefined),
};
const expenseVoucher = adapter(text("Employee", "userName"), text("Amount", "amount"), date("Date", "date"), text("Status", "status"));
const mailQueue = adapter(
  text("Reference", "enquiryNo", "poNumber", "eventNo", "deliveryRef"),
  date("Scheduled", "scheduledFor"),
  text("Status", "status"),
);
const emailLog = adapter(text("Subject", "subject"), text("To", "toEmail"), text("Status", "status"), date("Sent", "sentAt"));
const subordinate = adapter(
  custom("Subordinate", (row) => {
    const full = [row.firstName, row.lastName].filter((part) => typeof part === "string" && part.trim()).join(" ");
    return full || (row.username ? String(row.username) : "—");
  }),
  text("Role", "role"),
  text("Username", "username"),
);
const userReference = adapter(
  text("Record", "label", "enquiryNo", "poNumber", "eventNo", "subject"),
  text("Domain", "domain"),
  text("Role", "role", "field"),
  date("Date", "createdAt"),
);
const contactPerson = adapter(
  custom("Contact Person", (row) => {
    const full = firstOf(row, ["fullName"]);
    if (full) return String(full);
    const parts = [row.salutation, row.firstName, row.lastName].filter((part) => typeof part === "string" && part.trim());
    return parts.length ? parts.join(" ") : "—";
  }),
  text("Email", "email"),
);
const note = adapter(text("Note", "note"), date("Updated", "updatedAt"));
const editLog = adapter(text("Updated By", "updatedByName"), date("When", "createdAt"));
const fileUse = adapter(text("Used By", "label", "enquiryNo", "poNumber", "eventNo"), date("Date", "createdAt"));

const mailQueues = ["QuotationQueue", "PurchaseOrderQueue", "VendorDispatchQueue", "DeliveryReceiptQueue"];
const userSources = [
  "Enquiry",
  "Order",
  "PurchaseOrder",
  "SourcingEvent",
  "VendorInvitation",
  ...mailQueues,
  "EnquiryDraft",
  "QuotationDraft",
  "PurchaseOrderDraft",
  "EnquiryNote",
  "PurchaseOrderNote",
  "EnquiryEditLogs",
  "PurchaseOrderEditLogs",
  "StockArrival",
  "StockDelivery",
  "StockTransfer",
  "StockAdjustment",
  "StockConversion",
  "AssemblyCost",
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
  "EnquiryFolder",
  "Supplier",
];
const fileSources = [
  "Enquiry",
  "Order",
  "PurchaseOrder",
  "SourcingEvent",
  "VendorInvitation",
  ...mailQueues,
  "EnquiryNote",
  "PurchaseOrderNote",
  "StockArrival",
  "StockDelivery",
  "StockTransfer",
  "StockAdjustment",
  "StockConversion",
  "User",
  "ProductHead",
  "ProductCode",
  "Make",
  "LeaveApplication",
  "ExpenseVoucher",
  "ExpenseAdvance",
  "ExpensePayment",
  "TravelEntry",
];
const stockPlace = (): Array<[string, WhereUsedAdapter]> => [
  ["StockArrival", stockArrival],
  ["StockDelivery", stockDelivery],
  ["StockTransfer", transfer],
  ["StockAdjustment", adjustment],
  ["StockConversion", conversion],
];

/** Sources of each target, in registration order, with the adapter of each pair. */
const targets: Record<string, Array<[string, WhereUsedAdapter]>> = {
  ContactPerson: [
    ["Enquiry", salesLines],
    ["Order", salesLines],
    ["EnquiryDraft", enquiryDraft],
  ],
  SupplierContactPerson: [
    ["PurchaseOrder", poLines],
    ["VendorInvitation", invitationLines],
    ["StockArrival", arrivalLines],
    ["SupplierQuotationDraft", supplierQuotationDraft],
  ],
  Make: [
    ["Enquiry", salesDocument],
    ["Order", salesDocument],
    ["PurchaseOrder", purchaseOrder],
    ["SourcingEvent", sourcingEvent],
    ["VendorInvitation", invitationLines],
    ["SupplierQuotationDraft", supplierQuotationDraft],
    ["StockArrival", stockArrival],
    ["StockDelivery", stockDelivery],
    ["StockTransfer", transferUnderMake],
    ["StockAdjustment", adjustment],
    ["StockConversion", conversion],
    ["AssemblyCost", assemblyCost],
    ["ProductHead", named("Product Head")],
    ["Supplier", named("Supplier")],
    ["EnquiryDraft", enquiryDraft],
    ["QuotationDraft", quotationDraft],
    ["PurchaseOrderDraft", purchaseOrderDraft],
  ],
  AdditionalCharge: [
    ["Enquiry", salesDocument],
    ["Order", salesDocument],
    ["PurchaseOrder", purchaseOrder],
  ],
  ProductUnit: [
    ["Enquiry", salesDocument],
    ["Order", salesDocument],
    ["PurchaseOrder", purchaseOrder],
    ["SourcingEvent", sourcingEvent],
    ["StockArrival", stockArrival],
    ["StockTransfer", transfer],
    ["StockAdjustment", adjustment],
    ["StockConversion", conversion],
    ["AssemblyCost", assemblyCost],
    ["ProductHead", named("Product Head")],
    ["ProductCode", named("Product Code Name")],
    ["EnquiryDraft", enquiryDraft],
  ],
  ProductCode: [
    ["Enquiry", salesDocument],
    ["Order", salesDocument],
    ["PurchaseOrder", purchaseOrder],
    ["SourcingEvent", sourcingEvent],
    ...stockPlace(),
    ["AssemblyCost", assemblyCost],
    ["Make", named("Make")],
    ["EnquiryDraft", enquiryDraft],
    ["QuotationDraft", quotationDraft],
    ["PurchaseOrderDraft", purchaseOrderDraft],
  ],
  ProductHead: [
    ["ProductCode", named("Product Code Name")],
    ["Supplier", named("Supplier")],
  ],
  Godown: [["Room", room], ...stockPlace()],
  Room: [["Rack", rack], ...stockPlace()],
  Rack: stockPlace(),
  EnquiryFolder: [
    ["Enquiry", salesDocument],
    ["EnquiryDraft", enquiryDraft],
  ],
  LeaveType: [
    ["LeaveApplication", leaveApplication],
    ["SalaryRevision", salaryRevision],
  ],
  Holiday: [["CompOffLedger", compOff]],
  ExpenseCategory: [["ExpenseVoucher", expenseVoucher]],
  EmailAccount: [...mailQueues.map((source): [string, WhereUsedAdapter] => [source, mailQueue]), ["EmailLog", emailLog]],
  User: [["User-subordinates", subordinate], ...userSources.map((source): [string, WhereUsedAdapter] => [source, userReference])],
  Customer: [
    ["ContactPerson", contactPerson],
    ["Enquiry", salesLines],
    ["Order", salesLines],
    ["EnquiryDraft", enquiryDraft],
  ],
  Supplier: [
    ["SupplierContactPerson", contactPerson],
    ["PurchaseOrder", purchaseOrder],
    ["StockArrival", stockArrival],
    ["VendorInvitation", invitationLines],
    ["SupplierQuotationDraft", supplierQuotationDraft],
  ],
  Enquiry: [
    ["Order", salesLines],
    ["QuotationDraft", quotationDraft],
    ["QuotationQueue", mailQueue],
    ["EnquiryNote", note],
    ["EnquiryEditLogs", editLog],
    ["SourcingEvent", sourcingEvent],
  ],
  Order: [
    ["StockDelivery", stockDelivery],
    ["DeliveryReceiptQueue", mailQueue],
  ],
  PurchaseOrder: [
    ["PurchaseOrderDraft", purchaseOrderDraft],
    ["PurchaseOrderQueue", mailQueue],
    ["PurchaseOrderNote", note],
    ["PurchaseOrderEditLogs", editLog],
    ["StockArrival", stockArrival],
  ],
  SourcingEvent: [
    ["VendorInvitation", invitationLines],
    ["VendorDispatchQueue", mailQueue],
    ["SupplierQuotationDraft", supplierQuotationDraft],
    ["PurchaseOrder", purchaseOrder],
  ],
  VendorInvitation: [
    ["VendorDispatchQueue", mailQueue],
    ["SupplierQuotationDraft", supplierQuotationDraft],
    ["PurchaseOrder", purchaseOrder],
  ],
  FileUpload: fileSources.map((source): [string, WhereUsedAdapter] => [source, fileUse]),
};

const registry = new Map<string, WhereUsedAdapter>();
for (const [target, sources] of Object.entries(targets)) {
  for (const [source, columns] of sources) registry.set(`${target}\u0000${source}`, columns);
}

/** The columns of a pair without an adapter of its own. */
export const fallbackAdapter = adapter(
  text("ID", "_id"),
  text("Label", "label", "name", "title", "number", "invoiceNo", "poNumber", "eventNo", "enquiryNo"),
  date("Created", "createdAt", "date", "dateOfEnquiry"),
);

export function whereUsedAdapter(target: string, source: string): WhereUsedAdapter {
  return registry.get(`${target}\u0000${source}`) ?? fallbackAdapter;
}

/** Every registered pair, for checks of the registry itself. */
export function registeredPairs(): Array<[target: string, source: string]> {
  return [...registry.keys()].map((key) => key.split("\u0000") as [string, string]);
}

export type { WhereUsedRow };
