import type { ServiceContext } from "../../service-context.ts";
import type { StoredRecord } from "../../store/record-store.ts";
import { isDeleted } from "../deleted-records.ts";
import { purchaseOrderKind } from "./purchase-order-store.ts";

const text = (value: unknown) => (typeof value === "string" ? value : "");
const amount = (value: unknown) => (typeof value === "number" && Number.isFinite(value) ? value : 0);
const linesOf = (order: StoredRecord): StoredRecord[] =>
  Array.isArray(order.products) ? order.products.filter((line): line is StoredRecord => line !== null && typeof line === "object") : [];

export type PurchaseOrderQuery = { supplierId?: string; statuses?: string[]; page: number; limit: number };

/** A page of the firm's purchase orders, newest first, narrowed to a supplier and statuses when given. */
export function purchaseOrderPage(ctx: ServiceContext, firmId: string, { supplierId, statuses, page, limit }: PurchaseOrderQuery) {
  const matching = ctx.store
    .list(
      purchaseOrderKind,
      firmId,
      (order) => !isDeleted(order) && (!supplierId || order.idOfSupplier === supplierId) && (!statuses?.length || statuses.includes(text(order.currentStatus))),
    )
    .sort((a, b) => text(b.createdAt).localeCompare(text(a.createdAt)));
  const rows = matching.slice(page * limit, page * limit + limit).map((order) => {
    const contact = typeof order.idOfSupplierContactPerson === "string" ? ctx.store.get("SupplierContactPerson", order.idOfSupplierContactPerson) : undefined;
    return {
      _id: order._id,
      poNumber: text(order.poNumber) || null,
      currentStatus: text(order.currentStatus),
      supplierName: text(order.nameOfSupplier) || null,
      productCodeNames: linesOf(order).map((line) => text(ctx.store.get("ProductCode", text(line.idOfProductCode))?.name)).filter(Boolean),
      supplierContactPersonName: text(order.nameOfSupplierContactPerson) || (contact && contact.firmId === firmId ? text(contact.name) : null),
      totalQuantity: linesOf(order).reduce((sum, line) => sum + amount(line.quantity), 0),
      productsSubtotal: amount(order.productsSubtotal),
      totalAmount: amount(order.totalAmount),
      dateOfPo: order.dateOfPo ?? null,
      createdAt: order.createdAt ?? null,
    };
  });
  return { rows, total: matching.length };
}
