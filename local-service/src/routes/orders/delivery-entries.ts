import type { ServiceContext } from "../../service-context.ts";
import type { StoredRecord } from "../../store/record-store.ts";
import { listOf, numberOr, textOf } from "../sales/analytics-sources.ts";

/** Stock dispatched against (or returned on) a sales order; it moves stock once approved. */
export const deliveryEntryKind = "DeliveryEntry";

export function approvedEntriesOf(ctx: ServiceContext, firmId: string, orderId: string): StoredRecord[] {
  return ctx.store.list(deliveryEntryKind, firmId, (entry) => entry.orderId === orderId && entry.status === "approved");
}

/** Net delivered quantity per order line: approved deliveries less approved returns. */
export function deliveredByLine(entries: readonly StoredRecord[]): Map<string, number> {
  const delivered = new Map<string, number>();
  for (const entry of entries) {
    const sign = entry.isReturn === true ? -1 : 1;
    for (const line of listOf(entry.products)) {
      // Entries name their order line `productId`; older ones `orderLineId`.
      const lineId = textOf(line.productId) || textOf(line.orderLineId);
      delivered.set(lineId, (delivered.get(lineId) ?? 0) + sign * numberOr(line.quantity));
    }
  }
  return delivered;
}

/** Whether approved dispatches exist, and whether any delivered unit is still with the customer. */
export function deliveryStateOf(ctx: ServiceContext, firmId: string, orderId: string) {
  const entries = approvedEntriesOf(ctx, firmId, orderId);
  const outstanding = [...deliveredByLine(entries).values()].some((quantity) => quantity > 0);
  return { hasApprovedDeliveries: entries.some((entry) => entry.isReturn !== true), outstanding };
}
