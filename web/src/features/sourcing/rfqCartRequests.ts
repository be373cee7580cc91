import { apiClient, callService } from "@/core/service";

export type InvitationRecipientInfo = { ccList: string[]; bccList: string[]; invitationCc: string[]; invitationBcc: string[] };

const list = (value: unknown): string[] => (Array.isArray(value) ? value.filter((entry): entry is string => typeof entry === "string") : []);

/** The firm's fixed addresses and this vendor's extra ones; undefined when they cannot be read. */
export async function fetchInvitationRecipients(eventId: string, invitationId: string): Promise<InvitationRecipientInfo | undefined> {
  const result = await callService<Record<string, unknown>>(apiClient.post("/api/v1/procurement/personalisation/recipient-info", { eventId, invitationId }));
  if (!result.ok || !result.data) return undefined;
  const data = result.data;
  return { ccList: list(data.ccList), bccList: list(data.bccList), invitationCc: list(data.invitationCc), invitationBcc: list(data.invitationBcc) };
}

/** Stores a vendor's extra addresses; the service answers the lists it kept at the reply's top level. */
export async function saveInvitationRecipients(eventId: string, invitationId: string, overrideCc: string[], overrideBcc: string[]) {
  const result = await callService<null>(apiClient.post("/api/v1/procurement/cart/save-supplier-recipients", { eventId, invitationId, overrideCc, overrideBcc }), "Failed to save recipients");
  if (!result.ok) return { ok: false as const, message: result.message || "Failed to save recipients" };
  const body = (result.body ?? {}) as Record<string, unknown>;
  return { ok: true as const, overrideCc: list(body.overrideCc), overrideBcc: list(body.overrideBcc) };
}

export const removeCartLine = (eventId: string, lineItemId: string, invitationId: string) =>
  callService<null>(apiClient.post("/api/v1/procurement/cart/remove-line-for-supplier", { eventId, lineItemId, invitationId }), "Failed to remove");
