import { diffRevision, type RevisionDiff, type RevisionFields } from "@/shared/editHistory/recordDiff";
import { COMPARED_LINE_FIELDS, type SnapshotLine } from "@/shared/editHistory/snapshotLine";
import { purchaseOrderStatusOf } from "@/features/purchaseOrders/purchaseOrderStatus";

/** A line of a purchase order as its view read it at the time of the edit. */
export type PurchaseOrderSnapshotLine = {
  idOfProductCode?: string | null;
  nameOfProductCode?: string | null;
  nameOfProductHead?: string | null;
  quantity?: unknown;
  unit?: string | null;
  nameOfUnit?: string | null;
  shortformOfUnit?: string | null;
  pricePerUnit?: unknown;
  discountInPercentage?: unknown;
  taxRateInPercentage?: unknown;
  hsnCode?: string | number | null;
  makeDetails?: { name?: string | null }[] | null;
  description?: string | null;
};

/** A purchase order as its view read it before or after an edit. */
export type PurchaseOrderSnapshot = {
  nameOfSupplier?: string | null;
  nameOfSupplierContactPerson?: string | null;
  supplierCpDetails?: { email?: string | null; phoneNumber?: string | null } | null;
  poNumber?: string | null;
  dateOfPo?: string | number | null;
  currentStatus?: string | null;
  sentAt?: string | number | null;
  universalNote?: string | null;
  products?: PurchaseOrderSnapshotLine[] | null;
};

/** The rows that hold dates. */
export const PURCHASE_ORDER_DATE_ROWS: ReadonlySet<string> = new Set(["Date of PO", "Sent At"]);

/**
 * A line in the form the revision cards show: the quantity's unit as its short form (the stored unit
 * when the unit has none) and the makes by name.
 */
export function shownLine(line: PurchaseOrderSnapshotLine): SnapshotLine {
  return {
    idOfProductCode: line.idOfProductCode,
    nameOfProductCode: line.nameOfProductCode,
    nameOfProductHead: line.nameOfProductHead,
    quantity: line.quantity,
    unit: line.shortformOfUnit || line.nameOfUnit || line.unit || null,
    pricePerUnit: line.pricePerUnit,
    discountInPercentage: line.discountInPercentage,
    taxRateInPercentage: line.taxRateInPercentage,
    hsnCode: line.hsnCode,
    makeNames: (line.makeDetails ?? []).map((make) => make?.name).filter((name): name is string => Boolean(name)),
    description: line.description,
  };
}

/** A snapshot's lines in the shown form; a missing list has no lines. */
const linesOf = (order: PurchaseOrderSnapshot): SnapshotLine[] => (Array.isArray(order.products) ? order.products.map(shownLine) : []);

/** The order's compared fields; only these seven and the lines count, never the contact person's own details. */
const PURCHASE_ORDER_FIELDS: RevisionFields<PurchaseOrderSnapshot, SnapshotLine> = {
  rows: [
    { label: "Supplier", valueOf: (po) => po.nameOfSupplier },
    { label: "Contact Person", valueOf: (po) => po.nameOfSupplierContactPerson },
    { label: "PO Number", valueOf: (po) => po.poNumber },
    { label: "Date of PO", valueOf: (po) => po.dateOfPo },
    { label: "Status", valueOf: (po) => purchaseOrderStatusOf(po.currentStatus).label },
    { label: "Sent At", valueOf: (po) => po.sentAt },
    { label: "Universal Note", valueOf: (po) => po.universalNote },
  ],
  contact: {
    label: "Contact Person",
    counted: false,
    rows: [
      { label: "Email", valueOf: (po) => po.supplierCpDetails?.email },
      { label: "Phone", valueOf: (po) => po.supplierCpDetails?.phoneNumber },
    ],
  },
  linesOf,
  codeOf: (line) => line.idOfProductCode,
  lineFields: COMPARED_LINE_FIELDS,
};

/** The comparison of one edit of a purchase order. */
export const diffPurchaseOrderRevision = (
  before: PurchaseOrderSnapshot | undefined,
  after: PurchaseOrderSnapshot | undefined,
): RevisionDiff<SnapshotLine> => diffRevision(before, after, PURCHASE_ORDER_FIELDS);
