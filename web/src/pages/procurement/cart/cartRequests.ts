import type { SendingAccount } from "@vornhal/model/mail/mailPolicy";
import { apiClient, callService } from "@/core/service";

import type { CartView } from "@/features/sourcing";

export type ReleaseResult = { queued: unknown[]; skipped: unknown[] };

export const fetchCart = () => callService<CartView | null>(apiClient.post("/api/v1/procurement/cart/view", {}), "Failed to load cart");

/** The accounts this user may send RFQs from; a failure reads as none. */
export async function fetchRfqSendingAccounts(): Promise<SendingAccount[]> {
  const result = await callService<SendingAccount[]>(apiClient.post("/api/v1/email/resolve", { useCase: "quotationSend" }));
  return result.ok && Array.isArray(result.data) ? result.data : [];
}

export const saveClosingDate = (eventId: string, closingDate: number | null, fallback: string) =>
  callService<null>(apiClient.post("/api/v1/procurement/event/update", { eventId, patch: { closingDate } }), fallback);

export const releaseCart = (eventId: string, emailAccountId: string) =>
  callService<ReleaseResult>(apiClient.post("/api/v1/procurement/event/release", { eventId, emailAccountId }), "Failed to send");
