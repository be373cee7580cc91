import type { ServiceContext } from "../../service-context.ts";
import type { StoredRecord } from "../../store/record-store.ts";

/** Stock dispatched against (or returned on) a sales order; it moves stock once approved. Each line names its order line `productId`. */
export const deliveryEntryKind = "DeliveryEntry";

export function approvedEntriesOf(ctx: ServiceContext, firmId: string, orderId: string): StoredRecord[] {
  return ctx.store.list(deliveryEntryKind, firmId, (entry) => entry.orderId === orderId && entry.status === "approved");
}
