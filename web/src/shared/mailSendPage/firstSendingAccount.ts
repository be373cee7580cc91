import type { MailUseCase } from "@vornhal/model/mail/mailPolicy";
import { fetchValidSendingAccounts } from "@/shared/mail/sendingAccounts";

/** The first account the firm's policy lets this user send from for the use case; null when it allows none. */
export async function firstSendingAccount(useCase: MailUseCase): Promise<{ ok: true; accountId: string | null } | { ok: false; message: string }> {
  const result = await fetchValidSendingAccounts(useCase);
  if (!result.ok) return { ok: false, message: result.message };
  return { ok: true, accountId: result.data[0]?._id ?? null };
}
