import { apiClient, callService } from "@/core/service";
import type { AcknowledgmentHistory, SendHistoryEntry, SendHistoryTab } from "./sendHistoryEntries";

export const SEND_HISTORY_FAILED = "Failed to load send history.";

/** An enquiry's quotation and follow-up mails of one tab; null when the service refused. */
export async function fetchEnquiryMails(enquiryId: string, sendType: SendHistoryTab): Promise<SendHistoryEntry[] | null> {
  const result = await callService<{ items?: unknown }>(apiClient.post("/api/v1/records/quotation-queue/list", { enquiryId, limit: 100, sendType }), SEND_HISTORY_FAILED);
  if (!result.ok) return null;
  return Array.isArray(result.data?.items) ? (result.data.items as SendHistoryEntry[]) : [];
}

/** An order's acknowledgment history; null when it could not be read. */
export async function fetchAcknowledgmentHistory(orderId: string): Promise<AcknowledgmentHistory | null> {
  const result = await callService<AcknowledgmentHistory>(apiClient.post("/api/v1/orders/acknowledgment/history", { orderId }));
  return result.ok ? (result.data ?? null) : null;
}
