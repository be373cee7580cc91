import type { PermissionPath } from "../../auth/permissions.ts";

/** Who may read the delivery and return entries of one order: anyone who raises, approves or follows its dispatches. */
export const deliveryEntryReaders: readonly PermissionPath[] = [
  "delivery.seePendingDeliveries",
  "delivery.seeDeliveryHistory",
  "delivery.generateDeliverStockRequest",
  "delivery.approveDeliverStockRequest",
  "delivery.generateReturnStockRequest",
  "delivery.approveReturnStockRequest",
];

/** The deleted orders' viewers read the entries of one deleted order at a time. */
export const deletedOrderEntryReaders: readonly PermissionPath[] = ["sales.viewDeletedOrders"];

/** The desk's entries across orders, as its tabs show them: those awaiting approval to approvers, the rest to history viewers. */
export const pendingApprovalReaders: readonly PermissionPath[] = ["delivery.approveDeliverStockRequest"];
export const deliveryHistoryReaders: readonly PermissionPath[] = ["delivery.seeDeliveryHistory"];

/** The audit trail of deleted entries belongs with the delivery history. */
export const deletedLogReaders: readonly PermissionPath[] = deliveryHistoryReaders;
