import { arrivalLineOf, type ArrivingOrderLine } from "../inventory/arrival-line.ts";
import type { ServiceContext } from "../service-context.ts";
import type { StoredRecord } from "../store/record-store.ts";
import { stockArrivalKind } from "../routes/sales/analytics-sources.ts";

/** Bhiwandi Main Godown, its Room A and rack A-1, of the demo seed. */
const seededPlace = { intoGodownId: "65a1c0de00000000000000d1", intoRoomId: "65a1c0de00000000000000d3", intoRackId: "65a1c0de00000000000000d5" };

/**
 * An approved arrival against the order into the seeded rack: every line whole for an arrived
 * order, part of the first line (two fifths, at least 1) for a partially arrived one.
 */
export function insertFixtureArrival(
  ctx: ServiceContext,
  order: StoredRecord,
  lines: readonly ArrivingOrderLine[],
  approvedBy: string | null,
  at: number,
) {
  const partial = order.currentStatus === "partiallyArrived";
  const received = partial
    ? lines.slice(0, 1).map((line) => ({ line, quantity: Math.max(1, Math.floor((line.quantity * 2) / 5)) }))
    : lines.map((line) => ({ line, quantity: line.quantity }));
  return ctx.store.insert(stockArrivalKind, {
    firmId: order.firmId,
    status: "approved",
    isReverseEntry: false,
    linkedPurchaseOrderId: order._id,
    supplierRef: order.idOfSupplier,
    supplierContactPersonId: order.idOfSupplierContactPerson ?? null,
    invoiceNo: `INV-${String(order.poNumber)}`,
    invoiceDate: at,
    generatedBy: approvedBy,
    approvedBy,
    approvedAt: at,
    products: received.map(({ line, quantity }) => arrivalLineOf(line, quantity, seededPlace)),
  });
}
