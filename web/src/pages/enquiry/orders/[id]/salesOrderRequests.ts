import { deliveryEntryListRequest, orderSoftDeleteRequest, orderViewOneRequest } from "@vornhal/model/requests";
import { sendRequest } from "@/core/service";

/** One sales order with its parties, lines and mail state filled in. */
export const readSalesOrder = (orderId: string) => sendRequest(orderViewOneRequest, { orderId }, { fallback: "Failed to load order" });

/** Whether the order has delivery entries waiting for approval; any failure counts as none. */
export async function hasPendingDeliveries(orderId: string): Promise<boolean> {
  const result = await sendRequest(deliveryEntryListRequest, { orderId, status: "pending", page: 1, limit: 1 });
  return result.ok && result.data.total > 0;
}

/** Moves the order to the deleted orders, from where it can be restored. */
export const softDeleteOrder = (orderId: string) => sendRequest(orderSoftDeleteRequest, { orderId }, { fallback: "Failed to delete order" });
