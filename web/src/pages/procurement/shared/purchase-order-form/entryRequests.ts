import type { PurchaseOrderRead } from "@vornhal/model/records";
import { apiClient, callService, NETWORK_ERROR_TEXT, type ServiceResult } from "@/core/service";
import type { MatchedSourceLine, QuotedVendorLine } from "./entryLines";

const procurement = (path: string) => `/api/v1/procurement/${path}`;

export const fetchPurchaseOrder = (id: string, fallback: string) =>
  callService<PurchaseOrderRead>(apiClient.post(procurement("purchase-order/view-one"), { _id: id }), fallback);

export const fetchOrderToCopy = (id: string) =>
  callService<PurchaseOrderRead>(apiClient.post(procurement("purchase-order/copy"), { _id: id }), "Failed to load purchase order");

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

/** Posts one of the saves; a request that never got an answer reads "Network error". */
export const postPurchaseOrderSave = (path: "add" | "update" | "append-from-rfq", body: unknown, fallback: string): Promise<ServiceResult<{ _id?: string } | null>> =>
  callService(apiClient.post(procurement(`purchase-order/${path}`), body), fallback, NETWORK_ERROR_TEXT);
