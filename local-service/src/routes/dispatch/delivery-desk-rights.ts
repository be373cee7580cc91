import type { PermissionPath } from "../../auth/permissions.ts";

/** Who may read delivery entries: anyone who raises, approves or follows dispatches. */
export const deliveryEntryReaders: readonly PermissionPath[] = [
  "delivery.seePendingDeliveries",
  "delivery.seeDeliveryHistory",
  "delivery.generateDeliverStockRequest",
  "delivery.approveDeliverStockRequest",
  "delivery.generateReturnStockRequest",
  "delivery.approveReturnStockRequest",
];

/** The deleted orders' viewers read the entries of one order at a time, never the whole desk. */
export const singleOrderEntryReaders: readonly PermissionPath[] = ["sales.viewDeletedOrders"];

/** The audit trail of deleted entries belongs with the delivery history. */
export const deletedLogReaders: readonly PermissionPath[] = ["delivery.seeDeliveryHistory"];
