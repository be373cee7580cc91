import type { MailUseCase, SendingAccount } from "@vornhal/model/mail/mailPolicy";
import { apiClient, callService } from "@/core/service";

/** The valid accounts the firm's policy lets this user send from for a use case. */
export async function fetchValidSendingAccounts(useCase: MailUseCase) {
  const result = await callService<SendingAccount[]>(apiClient.post("/api/v1/email/resolve", { useCase }), "Failed to load email accounts.");
  if (!result.ok) return result;
  return { ...result, data: (Array.isArray(result.data) ? result.data : []).filter((account) => account?.isValid === true) };
}

/** "[firm] Demo Traders Sales · quotes@demo-traders.example". */
export function sendingAccountLabel(account: SendingAccount): string {
  const sender = account.fromName ? `${account.fromName} · ` : "";
  return `[${account.ownerType}] ${sender}${account.emailAddress}`;
}
