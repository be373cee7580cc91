import { defaultSendingRule, sendingModes, type MailUseCase, type SendingAccount, type SendingRule } from "@vornhal/model/mail/mailPolicy";
import type { RecordStore, StoredRecord } from "../store/record-store.ts";

/** A connected mailbox of the firm (`ownerType` "firm") or of one user (`ownerType` "user", `ownerUserId`). */
export const emailAccountKind = "EmailAccount";
/** The firm's sending policy: one record, `policies` keyed by use case. */
export const emailPolicyKind = "EmailSendingPolicy";

const text = (value: unknown) => (typeof value === "string" ? value : "");
const idList = (value: unknown) => (Array.isArray(value) ? value.filter((id): id is string => typeof id === "string") : []);

/** The firm's stored rule for a use case, a missing or damaged one read as the default. */
export function sendingRuleOf(store: RecordStore, firmId: string, useCase: MailUseCase): SendingRule {
  const policies = store.list(emailPolicyKind, firmId)[0]?.policies as Record<string, Record<string, unknown>> | undefined;
  const stored = policies?.[useCase];
  const mode = sendingModes.find((candidate) => candidate === stored?.mode);
  if (!stored || !mode) return defaultSendingRule;
  return {
    mode,
    fixedAccountId: typeof stored.fixedAccountId === "string" ? stored.fixedAccountId : null,
    allowedFirmAccountIds: idList(stored.allowedFirmAccountIds),
    allowPersonal: mode === "user-own" || (mode === "hybrid" && stored.allowPersonal === true),
  };
}

const offered = (account: StoredRecord): SendingAccount => ({
  _id: account._id,
  emailAddress: text(account.emailAddress),
  provider: text(account.provider),
  fromName: text(account.fromName),
  isValid: account.isValid === true,
  ownerType: account.ownerType === "firm" ? "firm" : "user",
});

/**
 * The accounts a user may send from for a use case under the firm's policy: the fixed firm
 * account, the allowed firm accounts, and the user's own where personal accounts are allowed.
 * Invalid accounts are listed too (the pages show only valid ones; sending checks validity).
 */
export function resolveSendingAccounts(store: RecordStore, firmId: string, userId: string, useCase: MailUseCase): SendingAccount[] {
  const rule = sendingRuleOf(store, firmId, useCase);
  const firmIds =
    rule.mode === "fixed"
      ? rule.fixedAccountId
        ? [rule.fixedAccountId]
        : []
      : rule.mode === "firm-any" || rule.mode === "hybrid"
        ? rule.allowedFirmAccountIds
        : [];
  const firmAccounts = store.list(emailAccountKind, firmId, (account) => account.ownerType === "firm" && firmIds.includes(account._id));
  const ownAccounts = rule.allowPersonal
    ? store.list(emailAccountKind, firmId, (account) => account.ownerType === "user" && account.ownerUserId === userId)
    : [];
  return [...firmAccounts, ...ownAccounts].map(offered);
}

/** The account, when the policy lets this user send from it for the use case and it is valid. */
export function allowedSendingAccount(
  store: RecordStore,
  firmId: string,
  userId: string,
  useCase: MailUseCase,
  accountId: string,
): SendingAccount | undefined {
  return resolveSendingAccounts(store, firmId, userId, useCase).find((account) => account._id === accountId && account.isValid);
}
