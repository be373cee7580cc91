import { ApiError } from "../../http/api-error.ts";
import type { ServiceContext } from "../../service-context.ts";
import type { StoredRecord } from "../../store/record-store.ts";
import { isLive } from "../deleted-records.ts";
import { deliveryEntryKind } from "../orders/delivery-entries.ts";
import { nameReader, poOf, textOf } from "../sales/analytics-sources.ts";
import { orderKind } from "../../sales/enquiry-store.ts";
import { readMiscSettings } from "../settings/misc-settings.ts";
import type { AutomatedMailOutcome } from "./acknowledgment-mail.ts";
import { queueMail } from "../../mail/queue-mail.ts";
import {
  automaticSendingAccount,
  customerMail,
  escapeHtml,
  mailState,
  recipientAddress,
  recipientSettingOf,
  type RecipientSetting,
} from "./customer-mail-queue.ts";

export const deliveryReceiptQueueKind = "DeliveryReceiptQueue";
/** The firm's delivery receipt mail settings; only its recipient is read here. */
const receiptPersonalisationKind = "DeliveryReceiptPersonalisation";

/** The firm's delivery receipt recipient: the contact person, a fixed mailbox, or the sender's pick. */
export const receiptRecipientSetting = (ctx: ServiceContext, firmId: string) =>
  recipientSettingOf(ctx, firmId, receiptPersonalisationKind, ["customer", "fixed", "hybrid"]);

/** The live order a delivery was made against. */
export function orderOfDelivery(ctx: ServiceContext, entry: StoredRecord): StoredRecord | undefined {
  const order = ctx.store.get(orderKind, textOf(entry.orderId));
  return order && order.firmId === entry.firmId && isLive(order) ? order : undefined;
}

/** An approved delivery (not a return) of a live order waits for its receipt until one was queued or ignored, once. */
export function awaitsReceipt(ctx: ServiceContext, entry: StoredRecord): boolean {
  if (entry.status !== "approved" || entry.isReturn === true || entry.receiptSent || !orderOfDelivery(ctx, entry)) return false;
  return ctx.store.list(deliveryReceiptQueueKind, textOf(entry.firmId), (queued) => queued.deliveryId === entry._id).length === 0;
}

function requireAwaiting(ctx: ServiceContext, entry: StoredRecord): StoredRecord {
  const order = orderOfDelivery(ctx, entry);
  if (entry.status !== "approved" || entry.isReturn === true || !order) {
    throw new ApiError(409, "NOT_APPROVED_DELIVERY", "Only an approved delivery of a current order has a receipt to send.");
  }
  if (!awaitsReceipt(ctx, entry)) throw new ApiError(409, "RECEIPT_DONE", "This delivery's receipt has already been sent or ignored.");
  return order;
}

function receiptText(ctx: ServiceContext, order: StoredRecord) {
  const customer = nameReader(ctx, textOf(order.firmId)).customer(order.idOfCustomer);
  const poNumber = textOf(poOf(order).poNumber);
  return {
    subject: `Delivery receipt${poNumber ? ` – PO ${poNumber}` : ""}`,
    body: `<p>Dear ${escapeHtml(customer || "Customer")},</p><p>Please find below the receipt of the goods delivered${escapeHtml(poNumber ? ` against your PO ${poNumber}` : "")}.</p>`,
  };
}

function recipientOf(ctx: ServiceContext, order: StoredRecord, setting: RecipientSetting, preferFixed: boolean) {
  return recipientAddress(setting, nameReader(ctx, textOf(order.firmId)).record("ContactPerson", order.idOfContactPerson), preferFixed);
}

function queueFor(
  ctx: ServiceContext,
  entry: StoredRecord,
  order: StoredRecord,
  accountId: string,
  userId: string,
  to: string,
  setting: RecipientSetting,
) {
  const firmId = textOf(entry.firmId);
  const queued = queueMail(
    ctx,
    deliveryReceiptQueueKind,
    customerMail({ firmId, emailAccountId: accountId, userId, to, setting, ...receiptText(ctx, order) }),
    {
      deliveryId: entry._id,
      orderId: order._id,
      attachments: [],
      poAttachments: [],
      attachDeliveryAttachments: false,
      sendPoCopy: false,
      sendType: "deliveryReceipt",
    },
  );
  ctx.store.update(deliveryEntryKind, entry._id, { receiptSent: mailState(ctx, userId, { queueId: queued._id }) });
  return queued;
}

/**
 * Queues the delivery's receipt from an account the caller has checked. `preferFixed` is the
 * sender's pick and counts only in hybrid mode; fixed mode always mails the fixed mailbox.
 */
export function queueReceipt(ctx: ServiceContext, entry: StoredRecord, accountId: string, userId: string, preferFixed: boolean): StoredRecord {
  const order = requireAwaiting(ctx, entry);
  const setting = receiptRecipientSetting(ctx, textOf(entry.firmId));
  const to = recipientOf(ctx, order, setting, preferFixed);
  if (!to) {
    const fixed = setting.mode === "fixed" || (setting.mode === "hybrid" && preferFixed);
    throw new ApiError(
      400,
      "NO_RECIPIENT",
      fixed ? "The fixed delivery receipt mailbox is not set." : "The order's contact person has no email address.",
    );
  }
  return queueFor(ctx, entry, order, accountId, userId, to, setting);
}

/** Marks the delivery's receipt as ignored: no mail, and it leaves the list for good. */
export function ignoreReceipt(ctx: ServiceContext, entry: StoredRecord, userId: string): void {
  requireAwaiting(ctx, entry);
  ctx.store.update(deliveryEntryKind, entry._id, { receiptSent: mailState(ctx, userId, { ignored: true }) });
}

/**
 * Called when `deliveryEntry` has just been approved (by `userId`): with the firm's receipt
 * automation on, queues its receipt from the first account the policy offers, to the fixed
 * mailbox in fixed mode and to the contact person otherwise. Nothing refuses here; a
 * delivery that cannot be mailed stays on the manual list.
 */
export function queueAutomatedReceipt(ctx: ServiceContext, firmId: string, deliveryEntry: StoredRecord, userId: string): AutomatedMailOutcome {
  if (readMiscSettings(ctx.store, firmId).autoSendDeliveryReceiptOnApproval !== true) return { queued: false, reason: "not-automated" };
  const entry = ctx.store.get(deliveryEntryKind, deliveryEntry._id);
  const order = entry && entry.firmId === firmId && awaitsReceipt(ctx, entry) ? orderOfDelivery(ctx, entry) : undefined;
  if (!entry || !order) return { queued: false, reason: "already-handled" };
  const account = automaticSendingAccount(ctx, firmId, userId, "deliveryReceiptSend");
  if (!account) return { queued: false, reason: "no-account" };
  const setting = receiptRecipientSetting(ctx, firmId);
  const to = recipientOf(ctx, order, setting, false);
  if (!to) return { queued: false, reason: "no-recipient" };
  return { queued: true, queueId: queueFor(ctx, entry, order, account._id, userId, to, setting)._id };
}
