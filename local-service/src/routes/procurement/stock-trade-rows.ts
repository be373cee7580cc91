import type { ServiceContext } from "../../service-context.ts";
import type { StoredRecord } from "../../store/record-store.ts";
import { isLive } from "../deleted-records.ts";
import { idsOf, numberOr, poOf, textOf, type Line, type Names } from "../sales/analytics-sources.ts";
import { enquiryKind, orderKind } from "../../sales/enquiry-store.ts";
import { purchaseOrderKind, type PurchaseOrderStatus } from "./purchase-order-store.ts";
import { lineValue, linesOfCode, roundMoney } from "./stock-position.ts";

// A product code's sales and purchases, one row per document line, as the stock analytics
// tables and trends read them.

interface LineDetails {
  qty: number;
  pricePerUnit: number;
  totalAmount: number;
  poDate: number | null;
  description: string;
  hsnCode: number | string | null;
  makeNames: string[];
}

export interface SaleRow extends LineDetails {
  _source: "order" | "enquiry";
  _sourceId: string;
  customerName: string;
  unit: string;
}

export interface PurchaseRow extends LineDetails {
  _sourceId: string;
  supplierName: string;
}

const dateOr = (...values: unknown[]): number | null => {
  const found = values.find((value) => typeof value === "number" && Number.isFinite(value));
  return typeof found === "number" ? found : null;
};

function lineDetails(line: Line, poDate: number | null, names: Names): LineDetails {
  const hsn = line.hsnCode;
  return {
    qty: numberOr(line.quantity),
    pricePerUnit: numberOr(line.pricePerUnit),
    totalAmount: roundMoney(lineValue(line).afterDiscount),
    poDate,
    description: textOf(line.description),
    hsnCode: typeof hsn === "number" || (typeof hsn === "string" && hsn !== "") ? hsn : null,
    makeNames: idsOf(line.make).map(names.make).filter(Boolean),
  };
}

function saleRows(records: StoredRecord[], source: SaleRow["_source"], codeId: string, names: Names): SaleRow[] {
  return records.flatMap((record) =>
    linesOfCode(record, "idOfProductCode", codeId).map((line) => ({
      _source: source,
      _sourceId: record._id,
      customerName: names.customer(record.idOfCustomer),
      unit: names.unit(line.unit),
      ...lineDetails(line, dateOr(poOf(record).poDate, record.dateOfEnquiry), names),
    })),
  );
}

/**
 * What the firm sold of the code: the lines of its sales orders, and of enquiries whose customer's
 * PO arrived but which have not become an order yet (a converted one is counted by its order).
 */
export function salesRowsOf(ctx: ServiceContext, firmId: string, codeId: string, names: Names): SaleRow[] {
  const orders = ctx.store.list(orderKind, firmId, isLive);
  const converted = new Set(orders.flatMap((order) => [textOf(order.originalEnquiryId), textOf(order.enquiryId)]).filter(Boolean));
  const enquiries = ctx.store.list(
    enquiryKind,
    firmId,
    (enquiry) => isLive(enquiry) && poOf(enquiry).hasPoArrived === true && !converted.has(enquiry._id),
  );
  return [...saleRows(orders, "order", codeId, names), ...saleRows(enquiries, "enquiry", codeId, names)];
}

/** Purchase orders that were placed with the supplier: drafts and cancelled orders bought nothing. */
const placedStatuses = new Set<PurchaseOrderStatus>(["sent", "partiallyArrived", "arrived"]);

/** What the firm ordered of the code from its suppliers. */
export function purchaseRowsOf(ctx: ServiceContext, firmId: string, codeId: string, names: Names): PurchaseRow[] {
  const orders = ctx.store.list(
    purchaseOrderKind,
    firmId,
    (order) => isLive(order) && placedStatuses.has(order.currentStatus as PurchaseOrderStatus),
  );
  return orders.flatMap((order) =>
    linesOfCode(order, "idOfProductCode", codeId).map((line) => ({
      _sourceId: order._id,
      supplierName: textOf(order.nameOfSupplier) || names.supplier(order.idOfSupplier),
      ...lineDetails(line, dateOr(order.dateOfPo), names),
    })),
  );
}
