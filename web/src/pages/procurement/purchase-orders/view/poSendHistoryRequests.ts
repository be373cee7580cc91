import {
  purchaseOrderQueueFileRequest,
  purchaseOrderQueueListRequest,
  purchaseOrderQueueRetryRequest,
  type PurchaseOrderMailView,
} from "@vornhal/model/requests";
import { underLoader } from "@/core/loader";
import { sendRequest } from "@/core/service";
import { fileViewer } from "@/features/fileViewer";
import { mailQueueFileCalls } from "@/features/followUp";

/** One mail of a purchase order as its send history lists it. */
export type PoSendEntry = PurchaseOrderMailView;

export const SEND_HISTORY_FAILED = "Failed to load send history";

/** The order's mails, newest first; the failure's message when the service refused. */
export async function fetchPoSendHistory(purchaseOrderId: string): Promise<{ entries: PoSendEntry[] } | { failed: string }> {
  const result = await sendRequest(purchaseOrderQueueListRequest, { purchaseOrderId, limit: 50 }, { fallback: SEND_HISTORY_FAILED });
  if (!result.ok) return { failed: result.message || SEND_HISTORY_FAILED };
  return { entries: result.data.items };
}

/** Puts a failed mail back in the queue; null when it was queued, else what to tell the user. */
export async function retryPoMail(queueId: string): Promise<string | null> {
  const result = await underLoader("Retrying…", () => sendRequest(purchaseOrderQueueRetryRequest, { _id: queueId }, { fallback: "Retry failed" }));
  return result.ok ? null : result.message || "Retry failed";
}

/** The PDF and attachments of an order's mails, opened in the file viewer. */
export const poSendHistoryFiles = mailQueueFileCalls(
  purchaseOrderQueueFileRequest,
  (data, mimeType, filename) => fileViewer.getState().open({ type: "blob", data, mimeType, filename }),
  { view: "Could not open file", download: "Could not download file" },
);
