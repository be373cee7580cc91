import type { ServiceContext } from "../../service-context.ts";
import type { StoredRecord } from "../../store/record-store.ts";

type ApprovedEntries = ReadonlyArray<Readonly<StoredRecord>>;

/** Stock dispatched against (or returned on) a sales order; it moves stock once approved. Each line names its order line `productId`. */
export const deliveryEntryKind = "DeliveryEntry";

export function approvedEntriesOf(ctx: ServiceContext, firmId: string, orderId: string): ApprovedEntries {
  return ctx.store.selectWhere(deliveryEntryKind, firmId, "orderId", orderId, (entry) => entry.status === "approved");
}
