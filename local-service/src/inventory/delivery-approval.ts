import { deliveryApproveRequest } from "@vornhal/model/requests";
import { hasPermission } from "@vornhal/model/permissions";
import { ApiError, notPermitted } from "../http/api-error.ts";
import { parseBody } from "../http/validate.ts";
import type { ServiceContext } from "../service-context.ts";
import type { StoredRecord } from "../store/record-store.ts";
import { requireOwnRecord } from "../routes/master-records/party-writes.ts";
import { deliveryEntryKind } from "../routes/orders/delivery-entries.ts";
import { listOf, numberOr, textOf } from "../routes/sales/analytics-sources.ts";
import { orderKind } from "../sales/enquiry-store.ts";
import type { StoredEntryLine } from "./delivery-entry-checks.ts";
import { deliveredOfLines } from "../routes/dispatch/order-line-delivered.ts";
import { queueAutomatedReceipt } from "../routes/dispatch/receipt-mail.ts";
import { recordMovements, stockAtRack } from "./stock-ledger.ts";
import { permissionTreeOf, placeNests } from "./stock-place-check.ts";

const linesOf = (entry: StoredRecord) => listOf(entry.products) as unknown as StoredEntryLine[];

/** The firm's pending delivery entry the body names; `isReturn` (when given) must match its kind. */
export function requirePendingEntry(ctx: ServiceContext, firmId: string, body: unknown, isReturn: boolean | undefined): StoredRecord {
  const entry = requireOwnRecord(ctx, deliveryEntryKind, firmId, parseBody(deliveryApproveRequest.body, body).deliveryId, "Delivery entry");
  if (isReturn !== undefined && (entry.isReturn === true) !== isReturn) {
    throw new ApiError(
      400,
      "WRONG_ENTRY_KIND",
      isReturn ? "This entry is a delivery, not a return." : "This entry is a return; approve it as a return.",
    );
  }
  if (entry.status !== "pending") throw new ApiError(409, "NOT_PENDING", `This entry is already ${textOf(entry.status) || "decided"}.`);
  return entry;
}

const sumBy = <T>(items: readonly T[], keyOf: (item: T) => string, amountOf: (item: T) => number) => {
  const sums = new Map<string, { item: T; total: number }>();
  for (const item of items) {
    const key = keyOf(item);
    sums.set(key, { item, total: (sums.get(key)?.total ?? 0) + amountOf(item) });
  }
  return [...sums.values()];
};

/** Refuses a delivery that would take the order past what was ordered, or a return past what was delivered. */
function checkOrderTotals(ctx: ServiceContext, firmId: string, order: StoredRecord, entry: StoredRecord): void {
  const delivered = deliveredOfLines(ctx, firmId, order);
  const orderLines = new Map(listOf(order.products).map((line) => [textOf(line._id), line]));
  const overages = sumBy(
    linesOf(entry),
    (line) => line.productId,
    (line) => line.quantity,
  ).flatMap(({ item, total }) => {
    const orderLine = orderLines.get(item.productId);
    const ordered = numberOr(orderLine?.quantity);
    const alreadyDelivered = delivered.get(item.productId) ?? 0;
    const exceeds = entry.isReturn === true ? total > alreadyDelivered : alreadyDelivered + total > ordered;
    const productName = textOf(ctx.store.get("ProductCode", item.idOfProductCode)?.name);
    return exceeds ? [{ productId: item.productId, productName, ordered, alreadyDelivered, thisDelivery: total }] : [];
  });
  if (overages.length === 0) return;
  throw entry.isReturn === true
    ? new ApiError(409, "RETURN_EXCEEDS_DELIVERED", "Approving this return would take back more than was delivered.", { overages })
    : new ApiError(409, "ORDER_TOTAL_EXCEEDED", "Approving this delivery would exceed the ordered quantity.", { overages });
}

/** Refuses a delivery that takes more of a code and make from a rack than the rack holds. */
function checkRackStock(ctx: ServiceContext, firmId: string, entry: StoredRecord): void {
  const takes = sumBy(
    linesOf(entry),
    (line) => `${line.fromRackId}/${line.idOfProductCode}/${line.makeId ?? ""}`,
    (line) => line.quantity,
  );
  for (const { item, total } of takes) {
    const held = stockAtRack(ctx, firmId, { productCodeId: item.idOfProductCode, makeId: item.makeId }, item.fromRackId);
    if (total > held) {
      const product = textOf(ctx.store.get("ProductCode", item.idOfProductCode)?.name) || "A product";
      const rack = textOf(ctx.store.get("Rack", item.fromRackId)?.name) || "the rack";
      throw new ApiError(409, "INSUFFICIENT_STOCK", `${product}: only ${Math.max(held, 0)} in stock at ${rack}, this delivery takes ${total}.`);
    }
  }
}

/** Refuses an entry whose godown, room or rack has gone, or no longer nests, since it was raised. */
function checkPlacesStand(ctx: ServiceContext, firmId: string, entry: StoredRecord): void {
  for (const line of linesOf(entry)) {
    if (!placeNests(ctx, firmId, { godownId: line.fromGodownId, roomId: line.fromRoomId, rackId: line.fromRackId })) {
      const product = textOf(ctx.store.get("ProductCode", line.idOfProductCode)?.name) || "A product";
      throw new ApiError(
        409,
        "LOCATION_GONE",
        `${product}: its godown, room or rack no longer exists or has moved. Reject this entry and raise it again.`,
      );
    }
  }
}

/**
 * Approves a pending delivery or return: the places must still stand, the order's totals hold and
 * (for a delivery) the racks have the stock; then the stock moves and the entry is approved, all
 * in one synchronous step.
 */
export function approveDeliveryEntry(ctx: ServiceContext, firmId: string, user: StoredRecord, entry: StoredRecord): void {
  const order = requireOwnRecord(ctx, orderKind, firmId, entry.orderId, "Order");
  checkPlacesStand(ctx, firmId, entry);
  checkOrderTotals(ctx, firmId, order, entry);
  const isReturn = entry.isReturn === true;
  if (!isReturn) checkRackStock(ctx, firmId, entry);
  recordMovements(
    ctx,
    firmId,
    linesOf(entry).map((line) => ({
      productCodeId: line.idOfProductCode,
      makeId: line.makeId ?? null,
      godownId: line.fromGodownId,
      roomId: line.fromRoomId,
      rackId: line.fromRackId,
      quantity: isReturn ? line.quantity : -line.quantity,
      source: { kind: deliveryEntryKind, id: entry._id },
    })),
  );
  ctx.store.update(deliveryEntryKind, entry._id, { status: "approved", approvedBy: user._id, approvedAt: new Date().toISOString() });
  // With the firm's automation on, the customer's receipt is queued now; otherwise it waits on the send list.
  if (!isReturn) queueAutomatedReceipt(ctx, firmId, entry, user._id);
}

/** Rejects a pending entry; only those who may approve its kind (delivery or return) may. */
export function rejectDeliveryEntry(ctx: ServiceContext, user: StoredRecord, entry: StoredRecord): void {
  const right = entry.isReturn === true ? "delivery.approveReturnStockRequest" : "delivery.approveDeliverStockRequest";
  if (!hasPermission(permissionTreeOf(user), right)) throw notPermitted();
  ctx.store.update(deliveryEntryKind, entry._id, { status: "rejected", rejectedBy: user._id, rejectedAt: new Date().toISOString() });
}
