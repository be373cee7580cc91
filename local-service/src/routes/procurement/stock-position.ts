import type { ServiceContext } from "../../service-context.ts";
import type { StoredRecord } from "../../store/record-store.ts";
import { deliveredOfLines } from "../dispatch/order-line-delivered.ts";
import { stockMovementKind } from "../../inventory/stock-ledger.ts";
import { isLive } from "../deleted-records.ts";
import { listOf, numberOr, objectOf, stockArrivalKind, textOf, type Line } from "../sales/analytics-sources.ts";
import { orderKind } from "../../sales/enquiry-store.ts";
import { purchaseOrderKind, type PurchaseOrderStatus } from "./purchase-order-store.ts";

// Where a product code stands: what is in stock, what it is worth, what suppliers still owe
// and what customers are still owed. Stock counts the ledger's movements and every approved
// arrival the ledger does not hold yet.

/** One change of a code's stock: signed quantity, when, and the document that made it. */
export interface StockEvent {
  readonly time: number;
  readonly quantity: number;
  /** "<kind>:<id>" of the source document; the legs of one document net out together. */
  readonly source: string;
}

const timeOf = (value: unknown): number => {
  if (typeof value === "number" && Number.isFinite(value)) return value;
  const parsed = typeof value === "string" ? Date.parse(value) : NaN;
  return Number.isFinite(parsed) ? parsed : 0;
};

const idOf = (value: unknown) => textOf(value) || textOf(objectOf(value)._id);

export const approvedArrivals = (ctx: ServiceContext, firmId: string): StoredRecord[] =>
  ctx.store.list(stockArrivalKind, firmId, (arrival) => isLive(arrival) && arrival.status === "approved");

/** The lines of a document that name the code in `field`. */
export const linesOfCode = (record: StoredRecord, field: string, codeId: string): Line[] =>
  listOf(record.products).filter((line) => idOf(line[field]) === codeId);

/** A line's value after its discount, and with its tax. */
export function lineValue(line: Line) {
  const afterDiscount = numberOr(line.quantity) * numberOr(line.pricePerUnit) * (1 - numberOr(line.discountInPercentage) / 100);
  return { afterDiscount, withTax: afterDiscount * (1 + numberOr(line.taxRateInPercentage) / 100) };
}

export const roundMoney = (value: number) => Math.round(value * 100) / 100;

/** Every stock change of the code in the stock ledger, oldest first. */
export function stockEventsOf(ctx: ServiceContext, firmId: string, codeId: string): StockEvent[] {
  return ctx.store
    .selectWhere(stockMovementKind, firmId, "productCodeId", codeId)
    .map((movement) => ({
      time: timeOf(movement.createdAt),
      quantity: numberOr(movement.quantity),
      source: `${textOf(objectOf(movement.source).kind)}:${textOf(objectOf(movement.source).id)}`,
    }))
    .sort((a, b) => a.time - b.time);
}

/** The average cost of one unit over the code's approved purchases (returns left out), without and with tax; 0 without any. */
export function unitCostOf(ctx: ServiceContext, firmId: string, codeId: string) {
  let quantity = 0;
  let excl = 0;
  let incl = 0;
  for (const arrival of approvedArrivals(ctx, firmId)) {
    if (arrival.isReverseEntry === true) continue;
    for (const line of linesOfCode(arrival, "productCodeRef", codeId)) {
      const value = lineValue(line);
      quantity += numberOr(line.quantity);
      excl += value.afterDiscount;
      incl += value.withTax;
    }
  }
  return quantity > 0 ? { excl: excl / quantity, incl: incl / quantity } : { excl: 0, incl: 0 };
}

/** Purchase orders that went to the supplier and may still bring goods. */
const awaitingStatuses = new Set<PurchaseOrderStatus>(["sent", "partiallyArrived"]);

/**
 * What each code's open purchase orders still have to bring: per order, ordered less arrived, never
 * below 0. The arrivals and the orders are each read once, whatever the number of codes.
 */
export function pendingArrivalsOf(ctx: ServiceContext, firmId: string, codeIds: Iterable<string>): Map<string, number> {
  const pending = new Map<string, number>();
  for (const codeId of codeIds) pending.set(codeId, 0);
  const arrivedByOrder = new Map<string, Map<string, number>>();
  for (const arrival of ctx.store.select(stockArrivalKind, firmId, (candidate) => isLive(candidate) && candidate.status === "approved")) {
    if (arrival.isReverseEntry === true) continue;
    const orderId = idOf(arrival.linkedPurchaseOrderId);
    for (const line of listOf(arrival.products)) {
      const codeId = idOf(line.productCodeRef);
      if (!pending.has(codeId)) continue;
      const arrived = arrivedByOrder.get(orderId) ?? new Map<string, number>();
      arrivedByOrder.set(orderId, arrived);
      arrived.set(codeId, (arrived.get(codeId) ?? 0) + numberOr(line.quantity));
    }
  }
  const orders = ctx.store.select(
    purchaseOrderKind,
    firmId,
    (order) => isLive(order) && awaitingStatuses.has(order.currentStatus as PurchaseOrderStatus),
  );
  for (const order of orders) {
    const ordered = new Map<string, number>();
    for (const line of listOf(order.products)) {
      const codeId = idOf(line.idOfProductCode);
      if (pending.has(codeId)) ordered.set(codeId, (ordered.get(codeId) ?? 0) + numberOr(line.quantity));
    }
    // A code the order does not name adds nothing: arrived quantities are never below 0.
    for (const [codeId, quantity] of ordered) {
      const arrived = arrivedByOrder.get(order._id)?.get(codeId) ?? 0;
      pending.set(codeId, pending.get(codeId)! + Math.max(0, quantity - arrived));
    }
  }
  return pending;
}

/** What the code's open purchase orders still have to bring. */
export const pendingArrivalOf = (ctx: ServiceContext, firmId: string, codeId: string): number =>
  pendingArrivalsOf(ctx, firmId, [codeId]).get(codeId)!;

/** What the code's sales orders still have to deliver. */
export function pendingDispatchOf(ctx: ServiceContext, firmId: string, codeId: string): number {
  let pending = 0;
  for (const order of ctx.store.list(orderKind, firmId, isLive)) {
    const lines = linesOfCode(order, "idOfProductCode", codeId);
    if (lines.length === 0) continue;
    const delivered = deliveredOfLines(ctx, firmId, order);
    for (const line of lines) pending += Math.max(0, numberOr(line.quantity) - (delivered.get(textOf(line._id)) ?? 0));
  }
  return pending;
}

/** A code's row of the stock tab. */
export function codePosition(ctx: ServiceContext, firmId: string, code: StoredRecord) {
  const currentStock = stockEventsOf(ctx, firmId, code._id).reduce((sum, event) => sum + event.quantity, 0);
  const cost = unitCostOf(ctx, firmId, code._id);
  return {
    codeId: code._id,
    codeName: textOf(code.name),
    currentStock,
    valueExcl: roundMoney(currentStock * cost.excl),
    valueIncl: roundMoney(currentStock * cost.incl),
    pendingArrival: pendingArrivalOf(ctx, firmId, code._id),
    pendingDispatch: pendingDispatchOf(ctx, firmId, code._id),
  };
}
