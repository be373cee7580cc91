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

/** What the filters and the row read of one event: its vendors' and lines' records. */
function eventFacts(ctx: ServiceContext, event: StoredRecord, invitations: readonly StoredRecord[]) {
  const codeIds = distinct(eventLinesOf(event).map((line) => text(line.idOfProductCode)));
  const codes = codeIds.map((id) => ctx.store.get("ProductCode", id)).filter((code): code is StoredRecord => code !== undefined);
  const headIds = distinct(codes.map((code) => text(code.head)));
  const supplierIds = distinct(invitations.map((invitation) => text(invitation.supplierId)));
  const contactIds = distinct(invitations.map((invitation) => text(invitation.supplierContactPersonId)));
  const namesOf = (kind: string, ids: readonly string[]) => distinct(ids.map((id) => text(ctx.store.get(kind, id)?.name)));
  return {
    supplierIds,
    contactIds,
    headIds,
    codeIds,
    names: {
      supplierNames: namesOf("Supplier", supplierIds),
      supplierContactPersonNames: namesOf("SupplierContactPerson", contactIds),
      productHeadNames: namesOf("ProductHead", headIds),
      productCodeNames: codes.map((code) => text(code.name)).filter((name) => name !== ""),
    },
  };
}

const releasedTime = (event: StoredRecord) => timeOf(event.releasedAt) ?? Number.NEGATIVE_INFINITY;

/**
 * The firm's requests for quotation under the filters, the latest release first: by default
 * every status but the open cart's "draft".
 */
export function listEnquiries(ctx: ServiceContext, firmId: string, filter: EnquiryListFilter): { rows: EnquiryListRow[]; total: number } {
  const statuses = new Set<string>(filter.statuses?.length ? filter.statuses : placedEventStatuses);
  const invitationsByEvent = new Map<string, StoredRecord[]>();
  for (const invitation of ctx.store.list(vendorInvitationKind, firmId)) {
    const eventId = text(invitation.eventId);
    invitationsByEvent.set(eventId, [...(invitationsByEvent.get(eventId) ?? []), invitation]);
  }
  const matching = ctx.store
    .list(sourcingEventKind, firmId, (event) => statuses.has(eventStatusOf(event)))
    .map((event) => ({ event, facts: eventFacts(ctx, event, invitationsByEvent.get(event._id) ?? []) }))
    .filter(({ facts }) => {
      const holds = (ids: readonly string[], wanted: string | undefined) => wanted === undefined || ids.includes(wanted);
      return (
        holds(facts.supplierIds, filter.supplierId) &&
        holds(facts.contactIds, filter.supplierContactPersonId) &&
        holds(facts.headIds, filter.productHeadId) &&
        holds(facts.codeIds, filter.productCodeId)
      );
    })
    .sort((a, b) => releasedTime(b.event) - releasedTime(a.event) || (timeOf(b.event.createdAt) ?? 0) - (timeOf(a.event.createdAt) ?? 0));
  const start = filter.page * filter.limit;
  const rows = matching.slice(start, start + filter.limit).map(({ event, facts }) => ({
    _id: event._id,
    rfqNoFormatted: eventRfqNumber(ctx, event),
    ...facts.names,
    currentStatus: eventStatusOf(event),
    releasedAt: timeOf(event.releasedAt),
    closingDate: timeOf(event.closingDate),
    createdAt: timeOf(event.createdAt),
  }));
  return { rows, total: matching.length };
}
