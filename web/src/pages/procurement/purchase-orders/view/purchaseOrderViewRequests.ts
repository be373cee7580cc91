import {
  purchaseOrderArrivalLinesRequest,
  purchaseOrderDeleteRequest,
  purchaseOrderViewRequest,
  type ArrivalLinePurpose,
} from "@vornhal/model/requests";
import { sendRequest } from "@/core/service";

/** One purchase order with the names of its parties and lines. */
export const fetchPurchaseOrder = (id: string) => sendRequest(purchaseOrderViewRequest, { _id: id }, { fallback: "Failed to load purchase order" });

/** Deletes the order; a reply without success reads "Delete failed.", a failed request "Network error.". */
export const deletePurchaseOrder = (id: string) =>
  sendRequest(purchaseOrderDeleteRequest, { _id: id }, { fallback: "Delete failed.", transportFallback: "Network error." });

/** The order's lines with something still to receive, or still returnable. */
export const fetchArrivalLines = (which: ArrivalLinePurpose, purchaseOrderId: string, fallback: string) =>
  sendRequest(purchaseOrderArrivalLinesRequest(which), { purchaseOrderId }, { fallback });
