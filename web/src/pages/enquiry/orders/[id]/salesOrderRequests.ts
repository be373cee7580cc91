import { apiClient } from "@/core/service/apiClient";
import { callService, type ServiceResult } from "@/core/service/serviceReply";
import type { SalesOrder } from "./salesOrderTypes";

/** One sales order with its parties, lines and mail state filled in. */
export const readSalesOrder = (orderId: string): Promise<ServiceResult<SalesOrder>> =>
  callService<SalesOrder>(apiClient.post("/api/v1/orders/view-one", { orderId }), "Failed to load order");

/** Whether the order has delivery entries waiting for approval; any failure counts as none. */
export async function hasPendingDeliveries(orderId: string): Promise<boolean> {
  const result = await callService<{ total?: unknown } | unknown[] | undefined>(
    apiClient.post("/api/v1/inventory/delivery/view-approvals", { orderId, status: "pending", page: 1, limit: 1 }),
  );
  if (!result.ok) return false;
  const fromData = !Array.isArray(result.data) ? result.data?.total : undefined;
  // The total may come beside the listed entries rather than inside the data.
  const total = typeof fromData === "number" ? fromData : (result.body as { total?: unknown }).total;
  return typeof total === "number" && total > 0;
}

/** Moves the order to the deleted orders, from where it can be restored. */
export const softDeleteOrder = (orderId: string): Promise<ServiceResult<unknown>> =>
  callService(apiClient.post("/api/v1/orders/soft-delete", { orderId }), "Failed to delete order");
