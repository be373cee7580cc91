import { apiClient, callService } from "@/core/service";

/** One order awaiting its acknowledgment, as `orders/acknowledgment/list` lists it. */
export type AcknowledgmentRow = {
  _id: string;
  customerName?: string | null;
  contactPerson?: { name?: string | null } | null;
  enquiryNo?: string | null;
  poNumber?: string | null;
  poDate?: string | number | null;
  orderDate?: string | number | null;
  productNames?: string[] | null;
};

export const ACKNOWLEDGMENT_LIST_PATH = "/api/v1/orders/acknowledgment/list";

export const enqueueAcknowledgment = (orderId: string, emailAccountId: string) =>
  callService(apiClient.post("/api/v1/orders/acknowledgment/enqueue", { orderId, emailAccountId }), "Failed to send acknowledgment");

export const ignoreAcknowledgment = (orderId: string) => callService(apiClient.post("/api/v1/orders/acknowledgment/ignore", { orderId }), "Failed to ignore");
