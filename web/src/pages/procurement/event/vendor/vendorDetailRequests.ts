import type { StaffQuotationInput } from "@vornhal/model/records";
import {
  invitationTransitionRequest,
  staffQuotationSubmitRequest,
  vendorDetailRequest,
  vendorFollowUpSendRequest,
  vendorMailListRequest,
  type VendorMailSendType,
} from "@vornhal/model/requests";
import { sendRequest } from "@/core/service";

export type { QuotedLine, VendorDetail, VendorLine, VendorQuotation } from "@vornhal/model/requests";

export const fetchVendorDetail = (eventId: string, vendorInvitationId: string) =>
  sendRequest(vendorDetailRequest, { eventId, vendorInvitationId }, { fallback: "Failed to load vendor" });

export type MailSendType = VendorMailSendType;

export async function fetchVendorMails(eventId: string, vendorInvitationId: string, sendType: MailSendType) {
  const result = await sendRequest(
    vendorMailListRequest,
    { eventId, vendorInvitationId, sendType, limit: 100 },
    { fallback: "Failed to load mail history." },
  );
  return result.ok ? { ok: true as const, items: result.data.items } : { ok: false as const };
}

/** Closes or reopens this vendor only. */
export const changeVendorState = (change: "close" | "reopen", eventId: string, vendorInvitationId: string, fallback: string) =>
  sendRequest(invitationTransitionRequest(change), { eventId, vendorInvitationId }, { fallback });

export const sendVendorFollowUp = (vendorInvitationId: string, emailAccountId: string) =>
  sendRequest(vendorFollowUpSendRequest, { vendorInvitationIds: [vendorInvitationId], emailAccountId }, { fallback: "Failed to queue follow-up." });

export const submitStaffQuotation = (vendorInvitationId: string, quotation: StaffQuotationInput) =>
  sendRequest(staffQuotationSubmitRequest, { vendorInvitationId, quotation }, { fallback: "Failed to submit" });
