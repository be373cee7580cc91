import { ApiError } from "../../http/api-error.ts";
import type { ServiceContext } from "../../service-context.ts";
import type { StoredRecord } from "../../store/record-store.ts";
import { liveRecordOf } from "../../sales/enquiry-form-checks.ts";
import { eventLinesOf } from "./rfq-cart-view.ts";
import { invalidPurchaseOrder } from "./purchase-order-save-checks.ts";
import { eventStatusOf, sourcingEventKind, vendorInvitationKind, type AuditMeta } from "./sourcing-store.ts";
import { recordOnEvent } from "./sourcing-transitions.ts";

/** The vendor quotation an order is generated from or appended with. */
export type QuotationSource = { event: StoredRecord; invitation: StoredRecord };

type SourceNames = { sourcingEventId?: string | null; vendorInvitationId?: string | null };
/** A line as far as its enquiry link goes. */
type LinkedLine = Readonly<Record<string, unknown>>;

const ids = (value: unknown): string[] => (Array.isArray(value) ? value.filter((id): id is string => typeof id === "string") : []);
const linkOf = (line: LinkedLine) =>
  `${typeof line.sourceEnquiryId === "string" ? line.sourceEnquiryId : ""}|${typeof line.sourceEnquiryProductOid === "string" ? line.sourceEnquiryProductOid : ""}`;
const hasLink = (line: LinkedLine) => Boolean(line.sourceEnquiryId || line.sourceEnquiryProductOid);

/** The RFQ and vendor a save names, both the firm's and the vendor invited to that RFQ; none when neither is named. */
export function quotationSourceOf(
  ctx: ServiceContext,
  firmId: string,
  { sourcingEventId, vendorInvitationId }: SourceNames,
): QuotationSource | undefined {
  if (!sourcingEventId && !vendorInvitationId) return undefined;
  if (!sourcingEventId || !vendorInvitationId) throw invalidPurchaseOrder("A vendor quotation is named by both its RFQ and its vendor.");
  const event = liveRecordOf(ctx, sourcingEventKind, firmId, sourcingEventId);
  if (!event) throw invalidPurchaseOrder("Unknown RFQ.");
  const invitation = liveRecordOf(ctx, vendorInvitationKind, firmId, vendorInvitationId);
  if (!invitation || invitation.eventId !== event._id) throw invalidPurchaseOrder("The vendor was not invited to this RFQ.");
  return { event, invitation };
}

/** The RFQ lines the vendor was asked for and quoted a rate for (not a no-bid). */
export function quotableLinesOf({ event, invitation }: QuotationSource): StoredRecord[] {
  const asked = new Set(ids(invitation.lineItemIds));
  const quotation = invitation.quotation as { lines?: Array<{ lineItemId?: unknown; isNoBid?: unknown }> } | null | undefined;
  const quoted = new Set((quotation?.lines ?? []).filter((line) => line.isNoBid !== true).map((line) => line.lineItemId));
  return eventLinesOf(event).filter((line) => asked.has(line._id) && quoted.has(line._id)) as StoredRecord[];
}

/** 409 with `message` when the vendor quoted nothing that could be ordered. */
export function requireQuotableLines(source: QuotationSource, message: string): void {
  if (quotableLinesOf(source).length === 0) throw new ApiError(409, "NOTHING_QUOTED", message);
}

/**
 * Every line that names an enquiry line must be one the vendor quoted, or one the order already
 * holds (an append sends the draft's lines back). Lines without such a link were added by hand.
 */
export function requireQuotedLines(source: QuotationSource, lines: readonly LinkedLine[], alreadyOrdered: readonly LinkedLine[] = []): void {
  const allowed = new Set([...quotableLinesOf(source), ...alreadyOrdered].filter(hasLink).map(linkOf));
  lines.forEach((line, index) => {
    if (hasLink(line) && !allowed.has(linkOf(line))) throw invalidPurchaseOrder(`Product ${index + 1}: This line is not one the vendor quoted.`);
  });
}

/** Notes on the RFQ's audit trail that a purchase order was made from this vendor's quotation. */
export function recordPurchaseOrderGenerated(
  ctx: ServiceContext,
  { event, invitation }: QuotationSource,
  purchaseOrderId: string,
  userId: string,
): void {
  const status = eventStatusOf(event);
  const meta: AuditMeta & { purchaseOrderId: string } = { vendorInvitationId: invitation._id, purchaseOrderId };
  recordOnEvent(ctx, event, { by: userId, action: "po-generated", fromStatus: status, toStatus: status, meta });
}
