import type { EnquiryListRow } from "@vornhal/model/records/sourcingEnquiryList";
import { placedEventStatuses, type EnquiryListRequest } from "@vornhal/model/records/sourcingEnquiryList";
import type { SourcingEventStatus } from "@vornhal/model/records/sourcingEvent";
import type { ServiceContext } from "../../service-context.ts";
import type { StoredRecord } from "../../store/record-store.ts";
import { eventRfqNumber, timeOf } from "./event-rfq-number.ts";
import { eventLinesOf } from "./rfq-cart-view.ts";
import { eventStatusOf, sourcingEventKind, vendorInvitationKind } from "./sourcing-store.ts";

export type EnquiryListFilter = Required<Pick<EnquiryListRequest, "page" | "limit">> &
  Pick<EnquiryListRequest, "supplierId" | "supplierContactPersonId" | "productHeadId" | "productCodeId"> & {
    statuses?: readonly SourcingEventStatus[];
  };

const distinct = (values: readonly string[]) => [...new Set(values.filter((value) => value !== ""))];
const text = (value: unknown) => (typeof value === "string" ? value : "");

/** What the filters read of one event: the ids of its vendors and of its lines' codes and heads. */
function eventFacts(ctx: ServiceContext, event: Readonly<StoredRecord>, invitations: ReadonlyArray<Readonly<StoredRecord>>) {
  const codeIds = distinct(eventLinesOf(event).map((line) => text(line.idOfProductCode)));
  const codes = codeIds.map((id) => ctx.store.peek("ProductCode", id)).filter((code) => code !== undefined);
  return {
    supplierIds: distinct(invitations.map((invitation) => text(invitation.supplierId))),
    contactIds: distinct(invitations.map((invitation) => text(invitation.supplierContactPersonId))),
    headIds: distinct(codes.map((code) => text(code.head))),
    codeIds,
    codes,
  };
}

/** The names a row shows of its event's vendors and lines. */
function eventNames(ctx: ServiceContext, facts: ReturnType<typeof eventFacts>) {
  const namesOf = (kind: string, ids: readonly string[]) => distinct(ids.map((id) => text(ctx.store.peek(kind, id)?.name)));
  return {
    supplierNames: namesOf("Supplier", facts.supplierIds),
    supplierContactPersonNames: namesOf("SupplierContactPerson", facts.contactIds),
    productHeadNames: namesOf("ProductHead", facts.headIds),
    productCodeNames: facts.codes.map((code) => text(code.name)).filter((name) => name !== ""),
  };
}

const releasedTime = (event: Readonly<StoredRecord>) => timeOf(event.releasedAt) ?? Number.NEGATIVE_INFINITY;

/**
 * The firm's requests for quotation under the filters, the latest release first: by default
 * every status but the open cart's "draft". Vendors and lines are read only for the filters given
 * and the rows of the page.
 */
export function listEnquiries(ctx: ServiceContext, firmId: string, filter: EnquiryListFilter): { rows: EnquiryListRow[]; total: number } {
  const statuses = new Set<string>(filter.statuses?.length ? filter.statuses : placedEventStatuses);
  const invitationsByEvent = new Map<string, Array<Readonly<StoredRecord>>>();
  for (const invitation of ctx.store.select(vendorInvitationKind, firmId)) {
    const eventId = text(invitation.eventId);
    const invitations = invitationsByEvent.get(eventId);
    if (invitations) invitations.push(invitation);
    else invitationsByEvent.set(eventId, [invitation]);
  }
  const factsOf = (event: Readonly<StoredRecord>) => eventFacts(ctx, event, invitationsByEvent.get(event._id) ?? []);
  const filtered = [filter.supplierId, filter.supplierContactPersonId, filter.productHeadId, filter.productCodeId].some((id) => id !== undefined);
  const holds = (ids: readonly string[], wanted: string | undefined) => wanted === undefined || ids.includes(wanted);
  const matching = [
    ...ctx.store.select(sourcingEventKind, firmId, (event) => {
      if (!statuses.has(eventStatusOf(event))) return false;
      if (!filtered) return true;
      const facts = factsOf(event);
      return (
        holds(facts.supplierIds, filter.supplierId) &&
        holds(facts.contactIds, filter.supplierContactPersonId) &&
        holds(facts.headIds, filter.productHeadId) &&
        holds(facts.codeIds, filter.productCodeId)
      );
    }),
  ].sort((a, b) => releasedTime(b) - releasedTime(a) || (timeOf(b.createdAt) ?? 0) - (timeOf(a.createdAt) ?? 0));
  const start = filter.page * filter.limit;
  const rows = matching.slice(start, start + filter.limit).map((event) => ({
    _id: event._id,
    rfqNoFormatted: eventRfqNumber(ctx, event),
    ...eventNames(ctx, factsOf(event)),
    currentStatus: eventStatusOf(event),
    releasedAt: timeOf(event.releasedAt),
    closingDate: timeOf(event.closingDate),
    createdAt: timeOf(event.createdAt),
  }));
  return { rows, total: matching.length };
}
