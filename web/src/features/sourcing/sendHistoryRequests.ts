import { orderAcknowledgmentHistoryRequest, quotationQueueListRequest } from "@vornhal/model/requests";
import { sendRequest } from "@/core/service";
import type { AcknowledgmentHistory, SendHistoryEntry, SendHistoryTab } from "./sendHistoryEntries";

export const SEND_HISTORY_FAILED = "Failed to load send history.";

/** An enquiry's quotation and follow-up mails of one tab; null when the service refused. */
export async function fetchEnquiryMails(enquiryId: string, sendType: SendHistoryTab): Promise<SendHistoryEntry[] | null> {
  const result = await sendRequest(quotationQueueListRequest, { enquiryId, limit: 100, sendType }, { fallback: SEND_HISTORY_FAILED });
  return result.ok ? result.data.items : null;
}

/** An order's acknowledgment history; null when it could not be read. */
export async function fetchAcknowledgmentHistory(orderId: string): Promise<AcknowledgmentHistory | null> {
  const result = await sendRequest(orderAcknowledgmentHistoryRequest, { orderId });
  return result.ok ? result.data : null;
}
