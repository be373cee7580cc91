import type { MailUseCase, SendingAccount } from "@vornhal/model/mail/mailPolicy";
import { emailResolveRequest } from "@vornhal/model/requests";
import { sendRequest } from "@/core/service";

/** The valid accounts the firm's policy lets this user send from for a use case. */
export async function fetchValidSendingAccounts(useCase: MailUseCase) {
  const result = await sendRequest(emailResolveRequest, { useCase }, { fallback: "Failed to load email accounts." });
  return result.ok ? { ...result, data: result.data.filter((account) => account.isValid) } : result;
}

/** "[firm] Demo Traders Sales · quotes@demo-traders.example". */
export function sendingAccountLabel(account: SendingAccount): string {
  const sender = account.fromName ? `${account.fromName} · ` : "";
  return `[${account.ownerType}] ${sender}${account.emailAddress}`;
}
