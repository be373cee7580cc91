import type { PurchaseOrderListRequest } from "@vornhal/model/records/purchaseOrderList";
import { purchaseOrderListRequest } from "@vornhal/model/requests";
import { sendRequest } from "@/core/service";

/** One page of the firm's purchase orders. */
export const fetchPurchaseOrderPage = (request: PurchaseOrderListRequest) =>
  sendRequest(purchaseOrderListRequest, request, { fallback: "Failed to load purchase orders" });
