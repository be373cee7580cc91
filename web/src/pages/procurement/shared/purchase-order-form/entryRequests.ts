import {
  purchaseOrderAddRequest,
  purchaseOrderAppendRequest,
  purchaseOrderCopyRequest,
  purchaseOrderUpdateRequest,
  purchaseOrderViewRequest,
  supplierMatchesRequest,
  vendorDetailRequest,
  type PoSourceType,
  type RequestBody,
} from "@vornhal/model/requests";
import { NETWORK_ERROR_TEXT, sendRequest } from "@/core/service";

export const fetchPurchaseOrder = (id: string, fallback: string) => sendRequest(purchaseOrderViewRequest, { _id: id }, { fallback });

export const fetchOrderToCopy = (id: string) => sendRequest(purchaseOrderCopyRequest, { _id: id }, { fallback: "Failed to load purchase order" });

/** One vendor of a placed RFQ: its quotation, its parties and the quoted lines. */
export const fetchVendorQuotation = (eventId: string, vendorInvitationId: string) =>
  sendRequest(vendorDetailRequest, { eventId, vendorInvitationId }, { fallback: "Failed to load vendor quotation" });

/** One supplier's match against a sales enquiry or order; the page's source type goes as it is, the service refuses any other. */
export const fetchSupplierMatch = (sourceType: string, sourceId: string, supplierId: string) =>
  sendRequest(supplierMatchesRequest, { sourceType: sourceType as PoSourceType, sourceId, supplierId }, { fallback: "Failed to match supplier" });

const saveRequests = { add: purchaseOrderAddRequest, update: purchaseOrderUpdateRequest, "append-from-rfq": purchaseOrderAppendRequest } as const;

/**
 * Posts one of the saves; a request that never got an answer reads "Network error". The form's
 * fields go as they are (a missing date included): the service checks them and tells what is wrong.
 */
export const postPurchaseOrderSave = (path: keyof typeof saveRequests, body: unknown, fallback: string) =>
  sendRequest(saveRequests[path], body as RequestBody<typeof purchaseOrderAppendRequest>, { fallback, transportFallback: NETWORK_ERROR_TEXT });
