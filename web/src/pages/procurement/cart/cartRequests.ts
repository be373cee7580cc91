import { cartViewRequest, emailResolveRequest, eventReleaseRequest, eventUpdateRequest } from "@vornhal/model/requests";
import type { SendingAccount } from "@vornhal/model/mail/mailPolicy";
import { sendRequest } from "@/core/service";

export type { ReleaseOutcome as ReleaseResult } from "@vornhal/model/requests";

export const fetchCart = () => sendRequest(cartViewRequest, {}, { fallback: "Failed to load cart" });

/** The accounts this user may send RFQs from; a failure reads as none. */
export async function fetchRfqSendingAccounts(): Promise<SendingAccount[]> {
  const result = await sendRequest(emailResolveRequest, { useCase: "quotationSend" });
  return result.ok ? result.data : [];
}

export const saveClosingDate = (eventId: string, closingDate: number | null, fallback: string) =>
  sendRequest(eventUpdateRequest, { eventId, patch: { closingDate } }, { fallback });

export const releaseCart = (eventId: string, emailAccountId: string) =>
  sendRequest(eventReleaseRequest, { eventId, emailAccountId }, { fallback: "Failed to send" });
