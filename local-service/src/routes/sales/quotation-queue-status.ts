import { mailQueueStatuses } from "@vornhal/model/mail/mailQueues";
import { z } from "zod";
import { parseBody } from "../../http/validate.ts";
import type { ServiceContext } from "../../service-context.ts";
import type { StoredRecord } from "../../store/record-store.ts";
import { requireOwnRecord } from "../master-records/party-writes.ts";
import { quotationQueueKind } from "../../sales/enquiry-store.ts";

export const queueStatusChange = z.object({
  queueId: z.string({ error: "queueId is required" }),
  status: z.enum(mailQueueStatuses.filter((status) => status !== "QUEUED") as ["PROCESSING", "SUCCESS", "FAILED"]),
  currentAttempt: z.number().int().min(0).optional(),
  lastError: z.string().max(500).nullable().optional(),
});

export type QueueStatusChange = z.infer<typeof queueStatusChange>;

/** The fields a queue item takes when the mail worker moves it to the change's status. */
export function queueStatusPatch(item: StoredRecord, change: QueueStatusChange) {
  return {
    status: change.status,
    sentAt: change.status === "SUCCESS" ? Date.now() : ((item.sentAt as number | null | undefined) ?? null),
    currentAttempt: change.currentAttempt ?? Number(item.currentAttempt ?? 0) + (change.status === "PROCESSING" ? 1 : 0),
    lastError: change.status === "FAILED" ? (change.lastError ?? "Unknown error") : null,
  };
}

/** The socket event on which a firm hears that a customer follow-up went out. */
export const enquiryFollowUpEvent = (firmId: string) => `enquiry-followup:${firmId}`;

/**
 * Moves a quotation queue item on as the mail worker would: PROCESSING, SUCCESS (sent now) or
 * FAILED with its attempt count and error. A follow-up that is sent is announced to its firm.
 */
export function changeQuotationQueueStatus(ctx: ServiceContext, firmId: string, body: unknown) {
  const change = parseBody(queueStatusChange, body);
  const item = requireOwnRecord(ctx, quotationQueueKind, firmId, change.queueId, "Queue item");
  const patch = queueStatusPatch(item, change);
  const sentAt = patch.sentAt;
  const updated = ctx.store.update(quotationQueueKind, item._id, patch)!;
  if (change.status === "SUCCESS" && item.sendType === "followup" && item.status !== "SUCCESS") {
    ctx.sockets.publishToFirm(firmId, enquiryFollowUpEvent(firmId), { jobId: item._id, enquiryId: item.enquiryId, sentAt });
  }
  return updated;
}
