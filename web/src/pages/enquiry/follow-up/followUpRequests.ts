import type { EnquiryRowLine } from "@/shared/sales";
import { apiClient, callService } from "@/core/service";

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

export type QueueUser = { firstName?: string; lastName?: string; username?: string } | null;
export type QueueFile = { _id: string; filename?: string; size?: number | null; mimeType?: string };

/** A quotation or follow-up mail of the queue with its users, account and files. */
export type QueueItem = {
  _id: string;
  status: "QUEUED" | "PROCESSING" | "SUCCESS" | "FAILED";
  sentAt?: number | null;
  approvedAt?: number | null;
  queuedAt?: number | null;
  queuedBy?: QueueUser;
  approvedBy?: QueueUser;
  currentAttempt?: number;
  emailAccountId?: { emailAddress?: string } | null;
  subject?: string;
  to?: string[];
  cc?: string[];
  lastError?: string | null;
  pdfFileId?: QueueFile | null;
  attachments?: QueueFile[];
};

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
