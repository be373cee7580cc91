import type { VendorFollowUpFilters, VendorFollowUpListQuery } from "@vornhal/model/requests";
import type { ServiceContext } from "../../service-context.ts";
import type { StoredRecord } from "../../store/record-store.ts";
import { eventRfqNumber, timeOf } from "./event-rfq-number.ts";
import { eventLinesOf } from "./rfq-cart-view.ts";
import { sourcingEventKind, vendorDispatchQueueKind, vendorInvitationKind } from "./sourcing-store.ts";
import { followUpRefusal } from "./vendor-followup-send.ts";

type Filters = VendorFollowUpFilters;

const text = (value: unknown) => (typeof value === "string" ? value : "");
const ids = (value: unknown): string[] => (Array.isArray(value) ? value.filter((id): id is string => typeof id === "string") : []);

function ownRecord(ctx: ServiceContext, kind: string, firmId: string, id: unknown): StoredRecord | undefined {
  if (typeof id !== "string" || !id) return undefined;
  const record = ctx.store.get(kind, id);
  return record?.firmId === firmId ? record : undefined;
}

/** The event lines the vendor was asked to quote on, in line order. */
const linesOfInvitation = (event: StoredRecord, invitation: StoredRecord) => {
  const wanted = ids(invitation.lineItemIds);
  return eventLinesOf(event).filter((line) => wanted.includes(line._id));
};

function matchesFilters(ctx: ServiceContext, event: StoredRecord, invitation: StoredRecord, filters: Filters): boolean {
  if (filters.supplierId && invitation.supplierId !== filters.supplierId) return false;
  if (filters.supplierContactPersonId && invitation.supplierContactPersonId !== filters.supplierContactPersonId) return false;
  const lines = linesOfInvitation(event, invitation);
  if (filters.productCodeId && !lines.some((line) => line.idOfProductCode === filters.productCodeId)) return false;
  if (filters.productHeadId) {
    const headOf = (line: Record<string, unknown>) => ownRecord(ctx, "ProductCode", event.firmId, line.idOfProductCode)?.head;
    if (!lines.some((line) => headOf(line) === filters.productHeadId)) return false;
  }
  return true;
}

/** When each of the invitation's mails went out, newest first; follow-ups alone when asked. */
function sentTimesOf(ctx: ServiceContext, invitation: StoredRecord, followUpsOnly: boolean): number[] {
  return ctx.store
    .list(
      vendorDispatchQueueKind,
      invitation.firmId,
      (entry) => entry.vendorInvitationId === invitation._id && entry.status === "SUCCESS" && (!followUpsOnly || entry.sendType === "followup"),
    )
    .map((entry) => timeOf(entry.sentAt) ?? 0)
    .filter((time) => time > 0)
    .sort((a, b) => b - a);
}

function listItemOf(ctx: ServiceContext, event: StoredRecord, invitation: StoredRecord) {
  const firmId = invitation.firmId;
  return {
    _id: invitation._id,
    eventId: event._id,
    nameOfSupplier: text(ownRecord(ctx, "Supplier", firmId, invitation.supplierId)?.name) || null,
    nameOfContactPerson: text(ownRecord(ctx, "SupplierContactPerson", firmId, invitation.supplierContactPersonId)?.name) || null,
    products: linesOfInvitation(event, invitation).map((line) => ({
      _id: line._id,
      nameOfProductCode: text(ownRecord(ctx, "ProductCode", firmId, line.idOfProductCode)?.name) || null,
      quantity: Number(line.quantity ?? 0),
    })),
    eventNo: text(event.eventNo) || null,
    releasedAt: timeOf(event.releasedAt),
    // The vendor's own lettered number as its mail carried it; the event's number before lettering.
    rfqNoFormatted: text(invitation.rfqNoString) || eventRfqNumber(ctx, event),
    lastEmailSentAt: sentTimesOf(ctx, invitation, false)[0] ?? null,
    followupSendDates: sentTimesOf(ctx, invitation, true),
  };
}

/**
 * One page of the vendor invitations a follow-up may go to (emailed vendors of open RFQs
 * with an RFQ mail to thread on), the most recently released RFQ first.
 */
export function vendorFollowUpPage(ctx: ServiceContext, firmId: string, request: VendorFollowUpListQuery) {
  const events = new Map(ctx.store.select(sourcingEventKind, firmId).map((event) => [event._id, event]));
  const eligible = ctx.store
    .select(vendorInvitationKind, firmId, (invitation) => {
      const event = events.get(text(invitation.eventId));
      return event !== undefined && followUpRefusal(ctx, event, invitation) === undefined && matchesFilters(ctx, event, invitation, request.filters);
    })
    .map((invitation) => ({ invitation, event: events.get(text(invitation.eventId))! }))
    .sort(
      (a, b) =>
        (timeOf(b.event.releasedAt) ?? 0) - (timeOf(a.event.releasedAt) ?? 0) ||
        Number(a.invitation.letterIndex ?? 0) - Number(b.invitation.letterIndex ?? 0) ||
        a.invitation._id.localeCompare(b.invitation._id),
    );
  const items = eligible.slice(request.skip, request.skip + request.limit).map(({ event, invitation }) => listItemOf(ctx, event, invitation));
  const nextSkip = request.skip + items.length;
  return { items, nextSkip, hasMore: nextSkip < eligible.length };
}
