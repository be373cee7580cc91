import {
  purchaseOrderAddRequest,
  purchaseOrderAppendRequest,
  purchaseOrderCopyRequest,
  purchaseOrderUpdateRequest,
  purchaseOrderViewRequest,
  type RequestBody,
} from "@vornhal/model/requests";
import { apiClient, callService, NETWORK_ERROR_TEXT, sendRequest } from "@/core/service";
import type { MatchedSourceLine, QuotedVendorLine } from "./entryLines";

const procurement = (path: string) => `/api/v1/procurement/${path}`;

export const fetchPurchaseOrder = (id: string, fallback: string) => sendRequest(purchaseOrderViewRequest, { _id: id }, { fallback });

export const fetchOrderToCopy = (id: string) => sendRequest(purchaseOrderCopyRequest, { _id: id }, { fallback: "Failed to load purchase order" });

/** What the forms read of one vendor of a placed RFQ. */
export type VendorQuotationRead = {
  invitation?: { _id?: string; quotation?: { quotationNo?: string | null; dateOfOffer?: number | null } | null };
  supplier?: { _id?: string } | null;
  contactPerson?: { _id?: string } | null;
  lineItems?: QuotedVendorLine[];
};

export const fetchVendorQuotation = (eventId: string, vendorInvitationId: string) =>
  callService<VendorQuotationRead>(apiClient.post(procurement("event/vendor-detail"), { eventId, vendorInvitationId }), "Failed to load vendor quotation");

/** One supplier's match against a sales enquiry or order. */
export type SupplierMatchRead = {
  suppliers?: Array<{ supplierId?: string; contactPersonId?: string | null; products?: MatchedSourceLine[] }>;
};

export const fetchSupplierMatch = (sourceType: string, sourceId: string, supplierId: string) =>
  callService<SupplierMatchRead>(apiClient.post(procurement("po-source/supplier-matches"), { sourceType, sourceId, supplierId }), "Failed to match supplier");

const saveRequests = { add: purchaseOrderAddRequest, update: purchaseOrderUpdateRequest, "append-from-rfq": purchaseOrderAppendRequest } as const;

/**
 * Posts one of the saves; a request that never got an answer reads "Network error". The form's
 * fields go as they are (a missing date included): the service checks them and tells what is wrong.
 */
export const postPurchaseOrderSave = (path: keyof typeof saveRequests, body: unknown, fallback: string) =>
  sendRequest(saveRequests[path], body as RequestBody<typeof purchaseOrderAppendRequest>, { fallback, transportFallback: NETWORK_ERROR_TEXT });
