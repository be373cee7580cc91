import type { JsonRequest } from "@vornhal/model/requests";
import { sendRequest } from "@/core/service";
import { showToast } from "@/shared/kit";
import type { QueueItem } from "./mailQueueTypes";

/** One record's mails ({data: {items}}); a failure is toasted and answered with null. */
export async function fetchMailHistory(request: JsonRequest, body: Record<string, unknown>, failureMessage: string): Promise<QueueItem[] | null> {
  const result = await sendRequest(request, body, { fallback: failureMessage });
  if (!result.ok) {
    showToast(failureMessage, { variant: "danger" });
    return null;
  }
  const items = (result.data as { items?: QueueItem[] } | null)?.items;
  return Array.isArray(items) ? items : [];
}

/** One record's single mail ({data: {item}}), null when it has none; a failure is toasted and answered with undefined. */
export async function fetchLatestMail(
  request: JsonRequest,
  body: Record<string, unknown>,
  failureMessage: string,
): Promise<QueueItem | null | undefined> {
  const result = await sendRequest(request, body, { fallback: failureMessage });
  if (!result.ok) {
    showToast(failureMessage, { variant: "danger" });
    return undefined;
  }
  return (result.data as { item?: QueueItem | null } | null)?.item ?? null;
}
