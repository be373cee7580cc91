import { purchaseOrderRead } from "@vornhal/model/records/purchaseOrderRecords";
import { z } from "zod";
import type { ServiceContext } from "../../service-context.ts";
import type { StoredRecord } from "../../store/record-store.ts";
import { purchaseOrderKind } from "./purchase-order-store.ts";
import { purchaseOrderView } from "./purchase-order-view-routes.ts";

/** One saved edit of a purchase order: the order as it was read before and after, under its old version. */
export const purchaseOrderEditLogKind = "PurchaseOrderEditLogs";

/**
 * Applies a saved edit as a new version: the order moves on to the next `currentVersion` and
 * one edit log keeps it before and after (each as `purchase-order/view-one` answers it, names
 * included) under the version it had. The changed order must still fit the read shape.
 */
export function reviseOrder(ctx: ServiceContext, order: StoredRecord, change: Record<string, unknown>, userId: string): StoredRecord {
  const version = typeof order.currentVersion === "number" ? order.currentVersion : 1;
  const next = { ...order, ...change, currentVersion: version + 1, updatedBy: userId };
  const checked = purchaseOrderRead.safeParse(next);
  if (!checked.success) throw new Error(`Purchase order does not fit the read shape: ${z.prettifyError(checked.error)}`);
  const revised = ctx.store.update(purchaseOrderKind, order._id, { ...change, currentVersion: version + 1, updatedBy: userId })!;
  ctx.store.insert(purchaseOrderEditLogKind, {
    firmId: order.firmId,
    purchaseOrderId: order._id,
    version,
    oldSnapshot: purchaseOrderView(ctx, order),
    newSnapshot: purchaseOrderView(ctx, revised),
    updatedBy: userId,
    updatedAt: Date.now(),
  });
  return revised;
}
