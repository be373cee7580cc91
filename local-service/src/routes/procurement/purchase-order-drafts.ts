import type { PurchaseOrderListQuery } from "@vornhal/model/records/purchaseOrderList";
import type { ServiceContext } from "../../service-context.ts";
import type { StoredRecord } from "../../store/record-store.ts";
import { escapeRegex } from "../../util/escape-regex.ts";
import { isDeleted } from "../deleted-records.ts";
import { lineValue } from "./stock-position.ts";
import { purchaseOrderKind } from "./purchase-order-store.ts";
import { compareText } from "../../util/compare-text.ts";

const text = (value: unknown) => (typeof value === "string" ? value : "");
const amount = (value: unknown) => (typeof value === "number" && Number.isFinite(value) ? value : 0);
const linesOf = (order: StoredRecord): StoredRecord[] =>
  Array.isArray(order.products) ? order.products.filter((line): line is StoredRecord => line !== null && typeof line === "object") : [];
const chargesOf = (order: StoredRecord): StoredRecord[] =>
  Array.isArray(order.additionalCharges)
    ? order.additionalCharges.filter((charge): charge is StoredRecord => charge !== null && typeof charge === "object")
    : [];
/** A line's head, read under any of the names a stored line may use for it. */
const headOf = (line: StoredRecord) => text(line.idOfProductHead) || text(line.productHead) || text(line.head);

function matcherOf(query: PurchaseOrderListQuery): (order: StoredRecord) => boolean {
  const poNumber = query.poNumber?.trim() ? new RegExp(escapeRegex(query.poNumber.trim()), "i") : undefined;
  const from = query.dateOfPoFrom ?? undefined;
  const to = query.dateOfPoTo ?? undefined;
  return (order) => {
    if (isDeleted(order)) return false;
    if (query.supplierId && order.idOfSupplier !== query.supplierId) return false;
    if (query.supplierContactPersonId && order.idOfSupplierContactPerson !== query.supplierContactPersonId) return false;
    if (query.statuses?.length && !(query.statuses as readonly string[]).includes(text(order.currentStatus))) return false;
    if (poNumber && !poNumber.test(text(order.poNumber))) return false;
    const date = amount(order.dateOfPo);
    if (from !== undefined && date < from) return false;
    if (to !== undefined && date > to) return false;
    const lines = linesOf(order);
    if (query.productHeadId && !lines.some((line) => headOf(line) === query.productHeadId)) return false;
    if (query.productCodeId && !lines.some((line) => text(line.idOfProductCode) === query.productCodeId)) return false;
    return true;
  };
}

const storedOr = (value: unknown, computed: () => number) => (typeof value === "number" && Number.isFinite(value) ? value : computed());

/**
 * The order's totals as the list shows them: those the order stores, else from its lines (after
 * discount, and with tax) and its charges with their tax.
 */
function totalsOf(order: StoredRecord) {
  const lines = linesOf(order).map(lineValue);
  const charges = chargesOf(order).reduce((sum, charge) => sum + amount(charge.amount) * (1 + amount(charge.taxRateInPercentage) / 100), 0);
  return {
    productsSubtotal: storedOr(order.productsSubtotal, () => lines.reduce((sum, line) => sum + line.afterDiscount, 0)),
    totalAmount: storedOr(order.totalAmount, () => lines.reduce((sum, line) => sum + line.withTax, 0) + charges),
  };
}

/** A page of the firm's purchase orders, newest first, narrowed by every filter given. */
export function purchaseOrderPage(ctx: ServiceContext, firmId: string, query: PurchaseOrderListQuery) {
  const { page, limit } = query;
  const matching = [...ctx.store.select(purchaseOrderKind, firmId, matcherOf(query))].sort((a, b) =>
    compareText(text(b.createdAt), text(a.createdAt)),
  );
  const rows = matching.slice(page * limit, page * limit + limit).map((order) => {
    const contact =
      typeof order.idOfSupplierContactPerson === "string" ? ctx.store.get("SupplierContactPerson", order.idOfSupplierContactPerson) : undefined;
    return {
      _id: order._id,
      poNumber: text(order.poNumber) || null,
      currentStatus: text(order.currentStatus),
      supplierName: text(order.nameOfSupplier) || null,
      productCodeNames: linesOf(order)
        .map((line) => text(ctx.store.get("ProductCode", text(line.idOfProductCode))?.name))
        .filter(Boolean),
      supplierContactPersonName: text(order.nameOfSupplierContactPerson) || (contact && contact.firmId === firmId ? text(contact.name) : null),
      totalQuantity: linesOf(order).reduce((sum, line) => sum + amount(line.quantity), 0),
      ...totalsOf(order),
      dateOfPo: order.dateOfPo ?? null,
      createdAt: order.createdAt ?? null,
    };
  });
  return { rows, total: matching.length };
}
