import { purchaseOrderQueueSchema } from "@vornhal/model/mail/mailQueues";
import { purchaseOrderRead } from "@vornhal/model/records/purchaseOrderRecords";
import { z } from "zod";
import { parseBody } from "../../http/validate.ts";
import type { ServiceContext } from "../../service-context.ts";
import { newObjectId } from "../../store/object-id.ts";
import { copyOf, type NewRecord, type StoredRecord } from "../../store/record-store.ts";
import { requireOwnRecord } from "../master-records/party-writes.ts";

/** A purchase order to one supplier: its lines, `currentStatus`, numbering and bookkeeping. */
export const purchaseOrderKind = "PurchaseOrder";
export { purchaseOrderStatuses, type PurchaseOrderStatus } from "@vornhal/model/records/purchaseOrderRecords";

/** One outgoing mail of a purchase order: the order itself ("po") or a follow-up ("poFollowup"). */
export const purchaseOrderQueueKind = "PurchaseOrderQueue";
export type PurchaseOrderSendType = z.infer<typeof purchaseOrderQueueSchema.shape.sendType>;

/**
 * Stores a purchase order after checking it against the shape `purchase-order/view-one` reads,
 * so every stored order carries its status, version, number revision and line links as pages
 * expect them. A record that does not fit is a fault of the caller and is refused.
 */
export function insertPurchaseOrder(ctx: ServiceContext, order: NewRecord): StoredRecord {
  const _id = order._id ?? newObjectId();
  const checked = purchaseOrderRead.safeParse({ ...order, _id });
  if (!checked.success) throw new Error(`Purchase order does not fit the read shape: ${z.prettifyError(checked.error)}`);
  return ctx.store.insert(purchaseOrderKind, { ...order, _id });
}

/** The firm's purchase order named by `purchaseOrderId`: 400 for a malformed id, 404 for another firm's or none. */
export function requirePurchaseOrderOf(ctx: ServiceContext, firmId: string, body: unknown): StoredRecord {
  const { purchaseOrderId } = parseBody(z.object({ purchaseOrderId: z.string({ error: "purchaseOrderId is required" }) }), body);
  return requireOwnRecord(ctx, purchaseOrderKind, firmId, purchaseOrderId, "Purchase order");
}

const mailTime = (mail: StoredRecord) => Number(mail.sentAt ?? mail.approvedAt ?? mail.queuedAt ?? 0);

/** The order's mails of one send type, newest first. */
export function purchaseOrderMails(ctx: ServiceContext, order: StoredRecord, sendType: PurchaseOrderSendType): StoredRecord[] {
  return ctx.store
    .selectWhere(purchaseOrderQueueKind, order.firmId, "purchaseOrderId", order._id, (mail) => (mail.sendType ?? "po") === sendType)
    .map(copyOf)
    .sort((a, b) => mailTime(b) - mailTime(a));
}

/** The mail that first sent the order to its supplier: the earliest delivered "po" mail. */
export function firstDeliveredPoMail(ctx: ServiceContext, order: StoredRecord): StoredRecord | undefined {
  return purchaseOrderMails(ctx, order, "po")
    .filter((mail) => mail.status === "SUCCESS")
    .at(-1);
}
