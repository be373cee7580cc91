import type { ServiceContext } from "../../service-context.ts";
import type { StoredRecord } from "../../store/record-store.ts";
import { queueStatusPatch, type QueueStatusChange } from "../sales/quotation-queue-status.ts";
import { vendorDispatchQueueKind, vendorInvitationKind } from "./sourcing-store.ts";
import { markInvitationEmailed } from "./sourcing-transitions.ts";

/** The socket event on which a firm hears that a vendor follow-up went out. */
export const vendorFollowUpEvent = (firmId: string) => `vendor-followup:${firmId}`;

/**
 * Moves a vendor mail of the dispatch queue on as the mail worker would: PROCESSING, SUCCESS
 * (sent now, and its invitation becomes emailed) or FAILED with its attempt count and error.
 * A follow-up that is sent is announced to its firm.
 */
export function changeDispatchQueueStatus(ctx: ServiceContext, entry: StoredRecord, change: QueueStatusChange) {
  const patch = queueStatusPatch(entry, change);
  const updated = ctx.store.update(vendorDispatchQueueKind, entry._id, patch)!;
  const invitation = ctx.store.get(vendorInvitationKind, String(entry.vendorInvitationId));
  if (change.status === "SUCCESS" && entry.status !== "SUCCESS" && invitation && patch.sentAt !== null) {
    markInvitationEmailed(ctx, invitation, patch.sentAt);
    if (entry.sendType === "followup") {
      const payload = { jobId: entry._id, eventId: entry.eventId, vendorInvitationId: entry.vendorInvitationId, sentAt: patch.sentAt };
      ctx.sockets.publishToFirm(entry.firmId, vendorFollowUpEvent(entry.firmId), payload);
    }
  }
  return updated;
}

/** The firm's vendor mail named by the change's `queueId`, if it names one. */
export function findFirmDispatchEntry(ctx: ServiceContext, firmId: string, queueId: unknown): StoredRecord | undefined {
  if (typeof queueId !== "string" || !/^[0-9a-f]{24}$/i.test(queueId)) return undefined;
  const entry = ctx.store.get(vendorDispatchQueueKind, queueId);
  return entry && entry.firmId === firmId ? entry : undefined;
}
