import type { StaffQuotationLineInput } from "@vornhal/model/records/sourcingStaffQuotation";
import { ApiError } from "../../http/api-error.ts";
import type { ServiceContext } from "../../service-context.ts";
import type { StoredRecord } from "../../store/record-store.ts";
import { eventStatusOf } from "./sourcing-store.ts";

export const supplierQuotationDraftKind = "SupplierQuotationDraft";

const conflict = (message: string) => new ApiError(409, "QUOTATION_LOCKED", message);

/**
 * What the supplier answered through the portal is theirs: staff may not record over a
 * submitted portal quotation nor beside a portal draft, whatever their rights. An RFQ still
 * in the cart has not been sent, so there is nothing to answer yet.
 */
export function requireStaffMayQuote(ctx: ServiceContext, event: StoredRecord, invitation: StoredRecord): void {
  if (eventStatusOf(event) === "draft") throw new ApiError(409, "INVALID_SOURCING_STATE", "This RFQ has not been sent yet.");
  const current = invitation.quotation as { submittedVia?: string } | null | undefined;
  if (current?.submittedVia === "token") throw conflict("The supplier submitted this quotation through the portal; it cannot be changed by staff.");
  const draft = ctx.store.find(
    supplierQuotationDraftKind,
    (record) => record.vendorInvitationId === invitation._id && record.firmId === invitation.firmId,
  );
  if (draft) throw conflict("The supplier has a saved draft on the portal; wait for the supplier to submit it.");
}

/** Each line must be one of the invitation's lines, and named once. */
export function requireInvitationLines(invitation: StoredRecord, lines: readonly StaffQuotationLineInput[]): void {
  const asked = new Set(Array.isArray(invitation.lineItemIds) ? invitation.lineItemIds.map(String) : []);
  const seen = new Set<string>();
  for (const line of lines) {
    if (!asked.has(line.lineItemId)) throw new ApiError(400, "UNKNOWN_LINE", "A line of the quotation is not one this vendor was asked to quote.");
    if (seen.has(line.lineItemId)) throw new ApiError(400, "DUPLICATE_LINE", "A line is quoted more than once.");
    seen.add(line.lineItemId);
  }
}
