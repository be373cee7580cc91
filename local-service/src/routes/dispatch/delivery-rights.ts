import type { PermissionPath } from "../../auth/permissions.ts";

const session = (...permissions: PermissionPath[]) => ({ kind: "session", permissions }) as const;

/** Who may raise, read and decide delivery and return entries. */
export const deliveryRights = {
  deliver: session("delivery.generateDeliverStockRequest"),
  return: session("delivery.generateReturnStockRequest"),
  approveDelivery: session("delivery.approveDeliverStockRequest"),
  approveReturn: session("delivery.approveReturnStockRequest"),
  /** Anyone who raises, sees, decides or mails entries reads their lines' stock, makes, details and files. */
  read: session(
    "sales.viewSalesOrders",
    "delivery.seePendingDeliveries",
    "delivery.seeDeliveryHistory",
    "delivery.generateDeliverStockRequest",
    "delivery.generateReturnStockRequest",
    "delivery.approveDeliverStockRequest",
    "delivery.approveReturnStockRequest",
    "delivery.sendReciptToCustomer",
  ),
};
