import type { JsonRequest } from "@vornhal/model/requests";
import type { z } from "zod";
import { sendRequest } from "@/core/service";
import { showToast } from "@/shared/kit";
import type { QueueItem } from "./mailQueueTypes";

/** A request answering a record's mails. */
export type MailHistoryRequest = JsonRequest<z.ZodType, z.ZodType<{ items: QueueItem[] }>>;
/** A request answering a record's single mail, null when it has none. */
export type LatestMailRequest = JsonRequest<z.ZodType, z.ZodType<{ item: QueueItem | null }>>;

/** One record's mails; a failure is toasted and answered with null. */
export async function fetchMailHistory(
  request: MailHistoryRequest,
  body: Record<string, unknown>,
  failureMessage: string,
): Promise<QueueItem[] | null> {
  const result = await sendRequest(request, body, { fallback: failureMessage });
  if (!result.ok) {
    showToast(failureMessage, { variant: "danger" });
    return null;
  }
  return result.data.items;
}

/** One record's single mail, null when it has none; a failure is toasted and answered with undefined. */
export async function fetchLatestMail(
  request: LatestMailRequest,
  body: Record<string, unknown>,
  failureMessage: string,
): Promise<QueueItem | null | undefined> {
  const result = await sendRequest(request, body, { fallback: failureMessage });
  if (!result.ok) {
    showToast(failureMessage, { variant: "danger" });
    return undefined;
  }
  return result.data.item;
}
