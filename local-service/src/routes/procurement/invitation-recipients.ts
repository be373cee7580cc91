import { invitationRecipientsSaveRequest } from "@vornhal/model/requests";
import { isQuotationMailAddress } from "@vornhal/model/records/quotationSendRequests";
import { ApiError } from "../../http/api-error.ts";
import { parseBody } from "../../http/validate.ts";

/** Extra addresses one invitation's mail may carry, each list. */
export const maxInvitationAddresses = 50;

/** A list trimmed, each address valid and kept once (compared without case), at most 50. */
function cleanList(list: readonly string[], what: string): string[] {
  const seen = new Set<string>();
  const kept: string[] = [];
  for (const raw of list) {
    const address = raw.trim();
    if (!isQuotationMailAddress(address)) throw new ApiError(400, "INVALID_REQUEST", `"${address}" is not a valid ${what} address.`);
    const key = address.toLowerCase();
    if (seen.has(key)) continue;
    seen.add(key);
    kept.push(address);
  }
  if (kept.length > maxInvitationAddresses)
    throw new ApiError(400, "INVALID_REQUEST", `At most ${maxInvitationAddresses} ${what} addresses per supplier.`);
  return kept;
}

/** The checked body of `cart/save-supplier-recipients`. */
export function parseSupplierRecipients(body: unknown): { invitationId: string; overrideCc: string[]; overrideBcc: string[] } {
  const request = parseBody(invitationRecipientsSaveRequest.body, body);
  return { invitationId: request.invitationId, overrideCc: cleanList(request.overrideCc, "CC"), overrideBcc: cleanList(request.overrideBcc, "BCC") };
}
