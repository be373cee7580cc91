import { cartLineRemoveRequest, invitationRecipientInfoRequest, invitationRecipientsSaveRequest, type RequestReply } from "@vornhal/model/requests";
import { sendRequest } from "@/core/service";

export type InvitationRecipientInfo = RequestReply<typeof invitationRecipientInfoRequest>;

/** The firm's fixed addresses and this vendor's extra ones; undefined when they cannot be read. */
export async function fetchInvitationRecipients(eventId: string, invitationId: string): Promise<InvitationRecipientInfo | undefined> {
  const result = await sendRequest(invitationRecipientInfoRequest, { eventId, invitationId });
  return result.ok ? result.data : undefined;
}

/** Stores a vendor's extra addresses; the service answers the lists it kept at the reply's top level. */
export async function saveInvitationRecipients(eventId: string, invitationId: string, overrideCc: string[], overrideBcc: string[]) {
  const result = await sendRequest(
    invitationRecipientsSaveRequest,
    { eventId, invitationId, overrideCc, overrideBcc },
    { fallback: "Failed to save recipients" },
  );
  if (!result.ok) return { ok: false as const, message: result.message || "Failed to save recipients" };
  return { ok: true as const, overrideCc: result.extras.overrideCc, overrideBcc: result.extras.overrideBcc };
}

export const removeCartLine = (eventId: string, lineItemId: string, invitationId: string) =>
  sendRequest(cartLineRemoveRequest, { eventId, lineItemId, invitationId }, { fallback: "Failed to remove" });
