import type { PurchaseOrderListRequest, PurchaseOrderListRow } from "@vornhal/model/records/purchaseOrderList";
import { apiClient, callService } from "@/core/service";

/** One page of the firm's purchase orders. */
export const fetchPurchaseOrderPage = (request: PurchaseOrderListRequest) =>
  callService<{ rows?: PurchaseOrderListRow[]; total?: number }>(
    apiClient.post("/api/v1/procurement/purchase-order/list", request),
    "Failed to load purchase orders",
  );
