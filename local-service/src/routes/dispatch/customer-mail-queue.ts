import type { MailUseCase } from "@vornhal/model/mail/mailPolicy";
import { ApiError } from "../../http/api-error.ts";
import type { MailToQueue } from "../../mail/queue-mail.ts";
import { allowedSendingAccount, resolveSendingAccounts } from "../../mail/sending-accounts.ts";
import type { ServiceContext } from "../../service-context.ts";
import type { StoredRecord } from "../../store/record-store.ts";
import { idsOf, textOf } from "../sales/analytics-sources.ts";

/** Who receives a customer mail: the contact person on the order, a fixed mailbox, or the sender's pick ("hybrid"). */
export type RecipientMode = "customer" | "fixed" | "hybrid";
export type RecipientSetting = { mode: RecipientMode; fixedEmail: string; ccList: string[]; bccList: string[] };

const isAddress = (value: unknown): value is string => typeof value === "string" && /^[^\s@]+@[^\s@]+$/.test(value.trim());
const addresses = (value: unknown) => idsOf(value).filter(isAddress);

/** A firm's recipient setting stored in the personalisation record `kind`; anything unreadable reads as "customer". */
export function recipientSettingOf(ctx: ServiceContext, firmId: string, kind: string, modes: readonly RecipientMode[]): RecipientSetting {
  const stored = ctx.store.list(kind, firmId)[0];
  const recipient = (stored?.recipient ?? {}) as Record<string, unknown>;
  const mode = modes.find((candidate) => candidate === recipient.mode) ?? "customer";
  return { mode, fixedEmail: textOf(recipient.fixedEmail).trim(), ccList: addresses(stored?.ccList), bccList: addresses(stored?.bccList) };
}

/** The address a mail goes to under the setting; `preferFixed` is the sender's pick in hybrid mode. */
export function recipientAddress(setting: RecipientSetting, contact: StoredRecord | undefined, preferFixed: boolean): string | undefined {
  const fixed = setting.mode === "fixed" || (setting.mode === "hybrid" && preferFixed);
  const address = fixed ? setting.fixedEmail : textOf(contact?.email).trim();
  return isAddress(address) ? address : undefined;
}

/** The account a signed-in sender named, refused unless the firm's policy allows it for the use case. */
export function requireSendingAccount(ctx: ServiceContext, firmId: string, userId: string, useCase: MailUseCase, accountId: string, what: string) {
  const account = allowedSendingAccount(ctx.store, firmId, userId, useCase, accountId);
  if (!account) throw new ApiError(403, "EMAIL_ACCOUNT_NOT_ALLOWED", `This email account may not be used to send ${what}.`);
  return account;
}

/** The first valid account the policy offers for an automatic send on behalf of `userId`, if any. */
export function automaticSendingAccount(ctx: ServiceContext, firmId: string, userId: string, useCase: MailUseCase) {
  return resolveSendingAccounts(ctx.store, firmId, userId, useCase).find((account) => account.isValid);
}

/** A customer mail sent at once by `userId` (who queues and approves it) to `to`, copied as the recipient setting says. */
export function customerMail(fields: {
  firmId: string;
  emailAccountId: string;
  userId: string;
  to: string;
  setting: RecipientSetting;
  subject: string;
  body: string;
}): MailToQueue {
  const now = Date.now();
  return {
    firmId: fields.firmId,
    emailAccountId: fields.emailAccountId,
    to: [fields.to],
    cc: fields.setting.ccList,
    bcc: fields.setting.bccList,
    subject: fields.subject,
    body: fields.body,
    queuedBy: fields.userId,
    approvedBy: fields.userId,
    queuedAt: now,
    approvedAt: now,
  };
}

/** What the order or delivery keeps of its mail: the queue state, or ignored, with who and when. */
export function mailState(ctx: ServiceContext, userId: string, state: { queueId: string } | { ignored: true }) {
  const user = ctx.store.get("User", userId);
  const byName = textOf(user?.name) || textOf(user?.username);
  const at = new Date().toISOString();
  return "queueId" in state
    ? { status: "QUEUED", isIgnored: false, queueId: state.queueId, by: userId, byName, at, sentAt: null }
    : { status: "IGNORED", isIgnored: true, queueId: null, by: userId, byName, at, sentAt: null };
}

export const escapeHtml = (value: string) => value.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;").replace(/"/g, "&quot;");
