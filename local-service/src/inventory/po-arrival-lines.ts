import type { ServiceContext } from "../service-context.ts";
import type { StoredRecord } from "../store/record-store.ts";
import { isLive } from "../routes/deleted-records.ts";
import { purchaseOrderView } from "../routes/procurement/purchase-order-view-routes.ts";
import { listOf, numberOr, objectOf, stockArrivalKind, textOf, type Line } from "../routes/sales/analytics-sources.ts";

/** Which answer is asked for: what may still arrive, or what may still go back to the supplier. */
export type ArrivalLinesPurpose = "arrivable" | "reversible";

/** Orders that went to the supplier and may still bring goods. */
const awaitingArrival = new Set(["sent", "partiallyArrived"]);

const idOf = (value: unknown) => textOf(value) || textOf(objectOf(value)._id);

/**
 * How much of each order line the arrivals of one kind hold, by line id. An arrival line that
 * names its order line counts there; one that names only its product code fills the order's
 * lines of that code in their order, each up to what it ordered, the last taking any excess.
 */
function quantitiesByLine(orderLines: readonly Line[], arrivals: readonly StoredRecord[]): Map<string, number> {
  const byLine = new Map<string, number>();
  const byCode = new Map<string, number>();
  const lineIds = new Set(orderLines.map((line) => textOf(line._id)));
  for (const arrivalLine of arrivals.flatMap((arrival) => listOf(arrival.products))) {
    // Returns may be stored with negative quantities; what counts is how much moved.
    const quantity = Math.abs(numberOr(arrivalLine.quantity));
    const poLineId = textOf(arrivalLine.poLineId);
    if (poLineId && lineIds.has(poLineId)) byLine.set(poLineId, (byLine.get(poLineId) ?? 0) + quantity);
    else if (!poLineId) {
      const code = idOf(arrivalLine.productCodeRef);
      byCode.set(code, (byCode.get(code) ?? 0) + quantity);
    }
  }
  for (const [code, total] of byCode) {
    const sameCode = orderLines.filter((line) => idOf(line.idOfProductCode) === code);
    let left = total;
    sameCode.forEach((line, index) => {
      const id = textOf(line._id);
      const room = Math.max(0, numberOr(line.quantity) - (byLine.get(id) ?? 0));
      const share = index === sameCode.length - 1 ? left : Math.min(left, room);
      byLine.set(id, (byLine.get(id) ?? 0) + share);
      left -= share;
    });
  }
  return byLine;
}

const makeNameOf = (line: Line) =>
  listOf(line.makeDetails)
    .map((make) => textOf(make.name))
    .filter(Boolean)
    .join(", ") || null;

/**
 * The order with its lines as the arrival and return forms take them: per line what was ordered,
 * what arrived (approved arrivals less approved returns) and what is left, which is what may
 * still arrive or, for returns, what arrived less the returns still waiting for approval. Only
 * lines with something left are given; an order not awaiting goods has nothing left to arrive.
 */
export function purchaseOrderArrivalLines(ctx: ServiceContext, order: StoredRecord, purpose: ArrivalLinesPurpose) {
  const view = purchaseOrderView(ctx, order);
  const lines = listOf(view.products);
  const arrivals = ctx.store.list(stockArrivalKind, order.firmId, (arrival) => isLive(arrival) && idOf(arrival.linkedPurchaseOrderId) === order._id);
  const of = (status: string, reverse: boolean) =>
    arrivals.filter((arrival) => arrival.status === status && (arrival.isReverseEntry === true) === reverse);
  const received = quantitiesByLine(lines, of("approved", false));
  const returned = quantitiesByLine(lines, of("approved", true));
  const returning = quantitiesByLine(lines, of("pending", true));
  const mayArrive = purpose === "reversible" || awaitingArrival.has(textOf(order.currentStatus));

  const products = lines.flatMap((line) => {
    const id = textOf(line._id);
    const ordered = numberOr(line.quantity);
    const arrived = (received.get(id) ?? 0) - (returned.get(id) ?? 0);
    const remaining = purpose === "arrivable" ? ordered - arrived : arrived - (returning.get(id) ?? 0);
    if (!mayArrive || remaining <= 0) return [];
    return [
      {
        poLineId: id,
        idOfProductCode: idOf(line.idOfProductCode),
        nameOfProductCode: textOf(line.nameOfProductCode) || null,
        idOfProductHead: idOf(line.idOfProductHead) || null,
        nameOfProductHead: textOf(line.nameOfProductHead) || null,
        makeName: makeNameOf(line),
        unit: idOf(line.unit) || null,
        unitShortform: textOf(line.shortformOfUnit) || textOf(line.nameOfUnit) || null,
        ordered,
        arrived,
        remaining,
        pricePerUnit: numberOr(line.pricePerUnit),
        taxRateInPercentage: numberOr(line.taxRateInPercentage),
        hsnCode: (line.hsnCode as string | number | null | undefined) ?? null,
        description: textOf(line.description),
      },
    ];
  });
  return {
    _id: order._id,
    poNumber: textOf(order.poNumber) || null,
    supplierName: textOf(order.nameOfSupplier) || null,
    supplierContactPersonName: textOf(order.nameOfSupplierContactPerson) || null,
    products,
  };
}

/** Whether any arrival or return, in any state, was recorded against the order. */
export const hasArrivals = (ctx: ServiceContext, order: StoredRecord) =>
  ctx.store.list(stockArrivalKind, order.firmId, (arrival) => isLive(arrival) && idOf(arrival.linkedPurchaseOrderId) === order._id).length > 0;
