import { apiClient, callService } from "@/core/service";
import { showToast } from "@/shared/kit";
import type { QueueItem } from "./mailQueueTypes";

/** One record's mails from `path` ({data: {items}}); a failure is toasted and answered with null. */
export async function fetchMailHistory(path: string, body: Record<string, unknown>, failureMessage: string): Promise<QueueItem[] | null> {
  const result = await callService<{ items?: QueueItem[] }>(apiClient.post(path, body), failureMessage);
  if (!result.ok) {
    showToast(failureMessage, { variant: "danger" });
    return null;
  }
  return Array.isArray(result.data?.items) ? result.data.items : [];
}

/** One record's single mail from `path` ({data: {item}}), null when it has none; a failure is toasted and answered with undefined. */
export async function fetchLatestMail(path: string, body: Record<string, unknown>, failureMessage: string): Promise<QueueItem | null | undefined> {
  const result = await callService<{ item?: QueueItem | null }>(apiClient.post(path, body), failureMessage);
  if (!result.ok) {
    showToast(failureMessage, { variant: "danger" });
    return undefined;
  }
  return result.data?.item ?? null;
}
