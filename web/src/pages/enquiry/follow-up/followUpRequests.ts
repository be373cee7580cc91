import type { EnquiryRowLine } from "@/shared/sales";
import { apiClient, callService } from "@/core/service";
import type { QueueItem } from "@/shared/followUp";

export type FollowUpLine = EnquiryRowLine;

/** An enquiry awaiting its customer's purchase order, as the follow-up list gives it. */
export type FollowUpRow = {
  _id: string;
  idOfCustomer?: string;
  nameOfCustomer?: string;
  idOfContactPerson?: string;
  nameOfContactPerson?: string;
  products?: FollowUpLine[];
  enquiryNo?: string;
  dateOfEnquiry?: number;
  quotationNo?: { base?: number; revision?: number } | null;
  revisionLabel?: string;
  offerlogs?: Array<{ offerSendDate?: number }>;
  followupSendDates?: number[];
};

export type { QueueFile, QueueItem, QueueUser } from "@/shared/followUp";

export const followUpListSource = { path: "/api/v1/records/followup/list", failureMessage: "Failed to load follow-up list." };

export async function fetchFollowUpHistory(enquiryId: string) {
  const result = await callService<{ items?: QueueItem[] }>(apiClient.post("/api/v1/records/followup/history", { enquiryId }), "Failed to load follow-up history.");
  return result.ok ? { ok: true as const, items: Array.isArray(result.data?.items) ? result.data.items : [] } : { ok: false as const };
}

export async function fetchLatestQuotation(enquiryId: string) {
  const result = await callService<{ item?: QueueItem | null }>(
    apiClient.post("/api/v1/records/followup/latest-quotation", { enquiryId }),
    "Failed to load latest quotation.",
  );
  return result.ok ? { ok: true as const, item: result.data?.item ?? null } : { ok: false as const };
}
