import type { ServiceContext } from "../../service-context.ts";
import type { StoredRecord } from "../../store/record-store.ts";
import { approvedEntriesOf, deliveredByLine } from "../orders/delivery-entries.ts";
import { listOf, numberOr, textOf } from "../sales/analytics-sources.ts";

/**
 * The delivered quantity of each line of an order: the figure a line was stored with (orders
 * from before the entries were kept) plus its approved deliveries less its approved returns;
 * a line of an order marked delivered, with neither, counts as fully delivered.
 */
export function deliveredOfLines(ctx: ServiceContext, firmId: string, order: StoredRecord): Map<string, number> {
  const fromEntries = deliveredByLine(approvedEntriesOf(ctx, firmId, order._id));
  const delivered = new Map<string, number>();
  for (const line of listOf(order.products)) {
    const lineId = textOf(line._id);
    const stored = typeof line.deliveredQty === "number" ? line.deliveredQty : undefined;
    const entries = fromEntries.get(lineId);
    if (stored === undefined && entries === undefined) delivered.set(lineId, order.isDelivered === true ? numberOr(line.quantity) : 0);
    else delivered.set(lineId, (stored ?? 0) + (entries ?? 0));
  }
  return delivered;
}

/** Whether every line of the order has all its units delivered. */
export function isFullyDelivered(order: StoredRecord, delivered: ReadonlyMap<string, number>): boolean {
  const lines = listOf(order.products);
  return lines.length > 0 && lines.every((line) => (delivered.get(textOf(line._id)) ?? 0) >= numberOr(line.quantity));
}
