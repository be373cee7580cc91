import type { ServiceContext } from "../../service-context.ts";
import type { StoredRecord } from "../../store/record-store.ts";
import { approvedEntriesOf } from "../orders/delivery-entries.ts";
import { listOf, numberOr, textOf } from "../sales/analytics-sources.ts";

/**
 * The delivered quantity of each line of an order, the one figure that the order page, the
 * orders list, the dispatch desk, the delete and purge gates, the entry checks and the receipts
 * read: what the line was stored with before entries were kept (`openingDeliveredQty`), plus its
 * approved deliveries, less its approved returns; never below 0 and never past what was ordered.
 * With `upTo`, only the entries made up to and including that one count (a receipt's cumulative figure).
 */
export function deliveredOfLines(ctx: ServiceContext, firmId: string, order: StoredRecord, upTo?: StoredRecord): Map<string, number> {
  const until = upTo === undefined ? undefined : String(upTo.createdAt ?? "");
  const entries = approvedEntriesOf(ctx, firmId, order._id).filter((entry) => until === undefined || String(entry.createdAt ?? "") <= until);
  const moved = new Map<string, number>();
  for (const entry of entries) {
    const sign = entry.isReturn === true ? -1 : 1;
    for (const line of listOf(entry.products)) {
      const lineId = textOf(line.productId);
      moved.set(lineId, (moved.get(lineId) ?? 0) + sign * numberOr(line.quantity));
    }
  }
  const delivered = new Map<string, number>();
  for (const line of listOf(order.products)) {
    const lineId = textOf(line._id);
    const net = numberOr(line.openingDeliveredQty) + (moved.get(lineId) ?? 0);
    delivered.set(lineId, Math.min(Math.max(net, 0), Math.max(numberOr(line.quantity), 0)));
  }
  return delivered;
}

/** An order's delivery as one count: per line, whether all of it went out, and whether any unit is still with the customer. */
export function deliveryStateOf(ctx: ServiceContext, firmId: string, order: StoredRecord) {
  const delivered = deliveredOfLines(ctx, firmId, order);
  const lines = listOf(order.products);
  return {
    delivered,
    isDelivered: lines.length > 0 && lines.every((line) => (delivered.get(textOf(line._id)) ?? 0) >= numberOr(line.quantity)),
    holdsDeliveredStock: [...delivered.values()].some((quantity) => quantity > 0),
  };
}
