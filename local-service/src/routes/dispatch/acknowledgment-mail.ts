import { ApiError } from "../../http/api-error.ts";
import type { ServiceContext } from "../../service-context.ts";
import type { StoredRecord } from "../../store/record-store.ts";
import { isLive } from "../deleted-records.ts";
import { nameReader, poOf, textOf } from "../sales/analytics-sources.ts";
import { orderKind } from "../../sales/enquiry-store.ts";
import { readMiscSettings } from "../settings/misc-settings.ts";
import { queueMail } from "../../mail/queue-mail.ts";
import { automaticSendingAccount, customerMail, escapeHtml, mailState, recipientAddress, recipientSettingOf } from "./customer-mail-queue.ts";

export const orderAcknowledgmentQueueKind = "OrderAcknowledgmentQueue";
/** The firm's acknowledgment mail settings; only its recipient is read here. */
const acknowledgmentPersonalisationKind = "OrderAcknowledgmentPersonalisation";

/** An order still waits for its acknowledgment until one was queued or ignored, once. */
export function awaitsAcknowledgment(ctx: ServiceContext, order: StoredRecord): boolean {
  if (!isLive(order) || order.acknowledgmentSent) return false;
  return ctx.store.list(orderAcknowledgmentQueueKind, textOf(order.firmId), (entry) => entry.orderId === order._id).length === 0;
}

function requireAwaiting(ctx: ServiceContext, order: StoredRecord): void {
  if (!awaitsAcknowledgment(ctx, order)) {
    throw new ApiError(409, "ACKNOWLEDGMENT_DONE", "This order's acknowledgment has already been sent or ignored.");
  }
}

/** The recipient of the order's acknowledgment, or a refusal naming what is missing. */
function acknowledgmentRecipient(ctx: ServiceContext, order: StoredRecord) {
  const firmId = textOf(order.firmId);
  const setting = recipientSettingOf(ctx, firmId, acknowledgmentPersonalisationKind, ["customer", "fixed"]);
  const contact = nameReader(ctx, firmId).record("ContactPerson", order.idOfContactPerson);
  return { setting, to: recipientAddress(setting, contact, false) };
}

function acknowledgmentText(ctx: ServiceContext, order: StoredRecord) {
  const names = nameReader(ctx, textOf(order.firmId));
  const customer = names.customer(order.idOfCustomer);
  const poNumber = textOf(poOf(order).poNumber);
  const reference = poNumber ? ` against your PO ${poNumber}` : "";
  return {
    subject: `Order acknowledgment${poNumber ? ` – PO ${poNumber}` : ""}`,
    body: `<p>Dear ${escapeHtml(customer || "Customer")},</p><p>Thank you for your order${escapeHtml(reference)}. We have received it and will keep you informed of its dispatch.</p>`,
  };
}

function queueFor(
  ctx: ServiceContext,
  order: StoredRecord,
  accountId: string,
  userId: string,
  to: string,
  setting: ReturnType<typeof acknowledgmentRecipient>["setting"],
) {
  const firmId = textOf(order.firmId);
  const mail = customerMail({ firmId, emailAccountId: accountId, userId, to, setting, ...acknowledgmentText(ctx, order) });
  const entry = queueMail(ctx, orderAcknowledgmentQueueKind, mail, {
    orderId: order._id,
    poAttachments: [],
    sendPoCopy: false,
    sendType: "orderAcknowledgment",
  });
  ctx.store.update(orderKind, order._id, { acknowledgmentSent: mailState(ctx, userId, { queueId: entry._id }) });
  return entry;
}

/** Queues the order's acknowledgment from an account the caller has checked; refused once done or without a recipient. */
export function queueAcknowledgment(ctx: ServiceContext, order: StoredRecord, accountId: string, userId: string): StoredRecord {
  requireAwaiting(ctx, order);
  const { setting, to } = acknowledgmentRecipient(ctx, order);
  if (!to) {
    const missing = setting.mode === "fixed" ? "The fixed acknowledgment mailbox is not set." : "The order's contact person has no email address.";
    throw new ApiError(400, "NO_RECIPIENT", missing);
  }
  return queueFor(ctx, order, accountId, userId, to, setting);
}

/** Marks the order's acknowledgment as ignored: no mail, and it leaves the list for good. */
export function ignoreAcknowledgment(ctx: ServiceContext, order: StoredRecord, userId: string): void {
  requireAwaiting(ctx, order);
  ctx.store.update(orderKind, order._id, { acknowledgmentSent: mailState(ctx, userId, { ignored: true }) });
}

export type AutomatedMailOutcome =
  { queued: true; queueId: string } | { queued: false; reason: "not-automated" | "already-handled" | "no-account" | "no-recipient" };

/**
 * Called when an enquiry has just become `order` (by `userId`): with the firm's acknowledgment
 * automation on, queues the acknowledgment from the first account the policy offers. Nothing
 * refuses here; an order that cannot be mailed stays on the manual list.
 */
export function queueAutomatedAcknowledgment(ctx: ServiceContext, firmId: string, order: StoredRecord, userId: string): AutomatedMailOutcome {
  if (readMiscSettings(ctx.store, firmId).autoSendOrderAcknowledgment !== true) return { queued: false, reason: "not-automated" };
  const current = ctx.store.get(orderKind, order._id);
  if (!current || current.firmId !== firmId || !awaitsAcknowledgment(ctx, current)) return { queued: false, reason: "already-handled" };
  const account = automaticSendingAccount(ctx, firmId, userId, "orderAcknowledgmentSend");
  if (!account) return { queued: false, reason: "no-account" };
  const { setting, to } = acknowledgmentRecipient(ctx, current);
  if (!to) return { queued: false, reason: "no-recipient" };
  return { queued: true, queueId: queueFor(ctx, current, account._id, userId, to, setting)._id };
}
