import type { ServiceContext } from "../../service-context.ts";
import { isObjectId } from "../../store/object-id.ts";
import type { StoredRecord } from "../../store/record-store.ts";
import { queueStatusPatch, type QueueStatusChange } from "../sales/quotation-queue-status.ts";
import { purchaseOrderQueueKind } from "./purchase-order-store.ts";

/** The socket event on which a firm hears that a purchase-order follow-up went out. */
export const poFollowUpEvent = (firmId: string) => `po-followup:${firmId}`;

/**
 * Moves a purchase-order mail on as the mail worker would: PROCESSING, SUCCESS (sent now) or
 * FAILED with its attempt count and error. A follow-up that is sent is announced to its firm once.
 */
export function changePurchaseOrderMailStatus(ctx: ServiceContext, mail: StoredRecord, change: QueueStatusChange) {
  const patch = queueStatusPatch(mail, change);
  const updated = ctx.store.update(purchaseOrderQueueKind, mail._id, patch)!;
  if (change.status === "SUCCESS" && mail.status !== "SUCCESS" && mail.sendType === "poFollowup") {
    const payload = { jobId: mail._id, purchaseOrderId: mail.purchaseOrderId, sentAt: patch.sentAt };
    ctx.sockets.publishToFirm(mail.firmId, poFollowUpEvent(mail.firmId), payload);
  }
  return updated;
}

/** The firm's purchase-order mail named by `queueId`, if it names one. */
export function findFirmPurchaseOrderMail(ctx: ServiceContext, firmId: string, queueId: unknown): StoredRecord | undefined {
  if (typeof queueId !== "string" || !isObjectId(queueId)) return undefined;
  const mail = ctx.store.get(purchaseOrderQueueKind, queueId);
  return mail?.firmId === firmId ? mail : undefined;
}
