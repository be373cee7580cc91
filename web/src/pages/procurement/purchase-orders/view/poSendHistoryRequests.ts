import { underLoader } from "@/core/loader";
import { apiClient, callService } from "@/core/service";
import { fileViewer } from "@/features/fileViewer";
import { mailQueueFileCalls, type QueueItem } from "@/features/followUp";

/** One mail of a purchase order as its send history lists it. */
export type PoSendEntry = Omit<QueueItem, "status"> & {
  status: string;
  poNoString?: string | null;
  bcc?: string[];
};

export const SEND_HISTORY_FAILED = "Failed to load send history";

/** The order's mails, newest first; the failure's message when the service refused. */
export async function fetchPoSendHistory(purchaseOrderId: string): Promise<{ entries: PoSendEntry[] } | { failed: string }> {
  const result = await callService<{ items?: unknown }>(apiClient.post("/api/v1/procurement/purchase-order-queue/list", { purchaseOrderId, limit: 50 }), SEND_HISTORY_FAILED);
  if (!result.ok) return { failed: result.message || SEND_HISTORY_FAILED };
  return { entries: Array.isArray(result.data?.items) ? (result.data.items as PoSendEntry[]) : [] };
}

/** Puts a failed mail back in the queue; null when it was queued, else what to tell the user. */
export async function retryPoMail(queueId: string): Promise<string | null> {
  const result = await underLoader("Retrying…", () => callService(apiClient.post("/api/v1/procurement/purchase-order-queue/retry", { _id: queueId }), "Retry failed"));
  return result.ok ? null : result.message || "Retry failed";
}

/** The PDF and attachments of an order's mails, opened in the file viewer. */
export const poSendHistoryFiles = mailQueueFileCalls(
  "/api/v1/procurement/purchase-order-queue/download-file",
  (data, mimeType, filename) => fileViewer.getState().open({ type: "blob", data, mimeType, filename }),
  { view: "Could not open file", download: "Could not download file" },
);
