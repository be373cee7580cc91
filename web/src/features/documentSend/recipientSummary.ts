import type { SendingAccount } from "@vornhal/model/mail/mailPolicy";

/** "CC: 3 (1 firm, 2 for this send)": the list's total, then its firm and per-send counts where there are any. */
export function recipientCountLine(label: string, firm: number, perSend: number): string {
  const parts = [firm ? `${firm} firm` : "", perSend ? `${perSend} for this send` : ""].filter(Boolean);
  return `${label} ${firm + perSend}${parts.length ? ` (${parts.join(", ")})` : ""}`;
}

/** "[Firm] <address>" for a firm's account, "[Personal] <address>" for a user's own. */
export const sendingAccountLabel = (account: Pick<SendingAccount, "ownerType" | "emailAddress">): string =>
  `${account.ownerType === "firm" ? "[Firm] " : "[Personal] "}${account.emailAddress}`;
