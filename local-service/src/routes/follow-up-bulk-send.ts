import { ApiError } from "../http/api-error.ts";
import { ok } from "../http/reply.ts";
import type { MailUseCase } from "@vornhal/model/mail/mailPolicy";
import { allowedSendingAccount } from "../mail/sending-accounts.ts";
import type { ServiceContext } from "../service-context.ts";

/** What becomes of one named record: its follow-up is queued, or it is skipped for a reason. */
export type FollowUpOutcome = { queue: (accountId: string) => void } | { skip: string; error?: ApiError };

export type BulkFollowUp = {
  firmId: string;
  userId: string;
  useCase: MailUseCase;
  emailAccountId: string;
  /** The refusal when the account may not send this kind of follow-up. */
  accountRefused: string;
  /** The name under which a skipped record's id is reported, e.g. `enquiryId`. */
  idField: string;
  ids: readonly string[];
  outcomeOf: (id: string) => FollowUpOutcome;
  /** When one record alone is named and skipped, answer its reason as an error instead. */
  singleFailsAsError?: boolean;
};

/**
 * The bulk send every follow-up page shares: the account is checked for the use case first,
 * then each named record (once) is queued or skipped. The reply holds `queued` (a count) and
 * `skipped` (a list) both in `data` and at its top level.
 */
export function runBulkFollowUp(ctx: ServiceContext, request: BulkFollowUp) {
  const account = allowedSendingAccount(ctx.store, request.firmId, request.userId, request.useCase, request.emailAccountId);
  if (!account) throw new ApiError(403, "EMAIL_ACCOUNT_NOT_ALLOWED", request.accountRefused);
  const ids = [...new Set(request.ids)];
  let queued = 0;
  const skipped: Array<Record<string, string>> = [];
  for (const id of ids) {
    const outcome = request.outcomeOf(id);
    if ("skip" in outcome) {
      if (request.singleFailsAsError && ids.length === 1) throw outcome.error ?? new ApiError(409, "NOT_AWAITING_FOLLOW_UP", outcome.skip);
      skipped.push({ [request.idField]: id, reason: outcome.skip });
      continue;
    }
    outcome.queue(account._id);
    queued += 1;
  }
  return ok({ queued, skipped }, queued === 1 ? "1 follow-up queued" : `${queued} follow-ups queued`, { queued, skipped });
}
