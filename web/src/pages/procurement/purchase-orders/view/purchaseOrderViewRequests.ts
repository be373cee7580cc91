import type { PurchaseOrderArrivalLines } from "@vornhal/model/records/purchaseOrderArrivalLines";
import type { PurchaseOrderRead } from "@vornhal/model/records/purchaseOrderRecords";
import { apiClient, callService } from "@/core/service";

/** One purchase order with the names of its parties and lines. */
export const fetchPurchaseOrder = (id: string) =>
  callService<PurchaseOrderRead | null>(apiClient.post("/api/v1/procurement/purchase-order/view-one", { _id: id }), "Failed to load purchase order");

/** Deletes the order; a reply without success reads "Delete failed.", a failed request "Network error.". */
export const deletePurchaseOrder = (id: string) =>
  callService<null>(apiClient.post("/api/v1/procurement/purchase-order/delete", { _id: id }), "Delete failed.", "Network error.");

/** The order's lines with something still to receive, or still returnable. */
export const fetchArrivalLines = (which: "arrivable" | "reversible", purchaseOrderId: string, fallback: string) =>
  callService<PurchaseOrderArrivalLines | null>(apiClient.post(`/api/v1/inventory/arrival/${which}-po-lines`, { purchaseOrderId }), fallback);
