import type { StaffQuotationInput, SupplierQuotationView } from "@vornhal/model/records";
import { apiClient, callService } from "@/core/service";
import type { QueueItem } from "@/features/followUp";

export type VendorQuotation = SupplierQuotationView & {
  submittedByName?: string | null;
  attachmentFiles?: Array<{ _id: string; filename?: string; size?: number | null; mimeType?: string }>;
};

export type QuotedLine = {
  rate?: number | null;
  taxRatePercent?: number | null;
  discountPercent?: number | null;
  remarks?: string | null;
  isNoBid?: boolean | null;
  makeOffered?: string | null;
};

export type VendorLine = {
  _id: string;
  productCodeName?: string;
  productCodeId?: string;
  productHeadId?: string | null;
  unitId?: string;
  unitName?: string;
  makes?: Array<{ _id: string; name?: string }>;
  quantity: number;
  hsnCode?: string | number | null;
  description?: string;
  sourceEnquiryId?: string | null;
  sourceEnquiryProductOid?: string | null;
  quoted?: QuotedLine | null;
};

/** One vendor of a placed RFQ as `event/vendor-detail` gives it. */
export type VendorDetail = {
  event: {
    _id?: string;
    currentStatus: string;
    rfqNoFormatted?: string | null;
    releasedAt?: number | null;
    closingDate?: number | null;
    createdByName?: string | null;
    createdAt?: number | null;
    notes?: string | null;
  };
  invitation: {
    _id: string;
    status: string;
    lineItemIds: string[];
    rfqNoString?: string | null;
    followUpsSent?: number;
    lastEmailSentAt?: number | null;
    hasBeenReopened?: boolean;
    quotation?: VendorQuotation | null;
    quotationHistory?: VendorQuotation[];
  };
  supplier?: {
    _id?: string;
    name?: string;
    gstNumber?: string;
    address?: Partial<Record<"plotNo" | "street" | "city" | "state" | "country" | "postalCode", string>>;
  } | null;
  contactPerson?: {
    _id?: string;
    displayName?: string;
    salutation?: string;
    name?: string;
    email?: string;
    phoneNumber?: string;
    post?: string;
  } | null;
  lineItems: VendorLine[];
  hasDraft: boolean;
};

const procurement = (path: string) => `/api/v1/procurement/${path}`;

export const fetchVendorDetail = (eventId: string, vendorInvitationId: string) =>
  callService<VendorDetail>(apiClient.post(procurement("event/vendor-detail"), { eventId, vendorInvitationId }), "Failed to load vendor");

export type MailSendType = "all" | "invitation" | "followup";

export async function fetchVendorMails(eventId: string, vendorInvitationId: string, sendType: MailSendType) {
  const result = await callService<{ items?: QueueItem[] }>(
    apiClient.post(procurement("vendor-dispatch-queue/list"), { eventId, vendorInvitationId, sendType, limit: 100 }),
    "Failed to load mail history.",
  );
  return result.ok ? { ok: true as const, items: Array.isArray(result.data?.items) ? result.data.items : [] } : { ok: false as const };
}

/** Closes or reopens this vendor only. */
export const changeVendorState = (change: "close" | "reopen", eventId: string, vendorInvitationId: string, fallback: string) =>
  callService<null>(apiClient.post(procurement(`invitation/${change}`), { eventId, vendorInvitationId }), fallback);

export const sendVendorFollowUp = (vendorInvitationId: string, emailAccountId: string) =>
  callService<{ queued?: number }>(
    apiClient.post(procurement("vendor-followup/bulk-send"), { vendorInvitationIds: [vendorInvitationId], emailAccountId }),
    "Failed to queue follow-up.",
  );

export const submitStaffQuotation = (vendorInvitationId: string, quotation: StaffQuotationInput) =>
  callService<null>(apiClient.post(procurement("quotation/submit-staff"), { vendorInvitationId, quotation }), "Failed to submit");
