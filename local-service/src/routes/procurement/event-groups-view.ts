import type { EventGroupsView } from "@vornhal/model/records/sourcingEnquiryList";
import type { ServiceContext } from "../../service-context.ts";
import type { StoredRecord } from "../../store/record-store.ts";
import { userKind } from "../../users/user-records.ts";
import { eventRfqNumber, timeOf } from "./event-rfq-number.ts";
import { cartViewOf, eventLinesOf } from "./rfq-cart-view.ts";
import { eventStatusOf, invitationsOfEvent } from "./sourcing-store.ts";

const text = (value: unknown) => (typeof value === "string" ? value : "");

/** Lines with at least one award still in force. */
function effectiveAwardCount(event: StoredRecord): number {
  const awards = Array.isArray(event.awards) ? (event.awards as Array<{ lineItemId?: unknown; revertedAt?: unknown }>) : [];
  return new Set(awards.filter((award) => !award.revertedAt).map((award) => text(award.lineItemId))).size;
}

/** The event's facts and one group per vendor invitation, in cart order, for the event detail. */
export function eventGroupsOf(ctx: ServiceContext, event: StoredRecord, user: StoredRecord): EventGroupsView {
  const userName = (id: unknown) => {
    const found = typeof id === "string" ? ctx.store.get(userKind, id) : undefined;
    return found && found.firmId === event.firmId ? text(found.name) || null : null;
  };
  const invitations = new Map(invitationsOfEvent(ctx, event).map((invitation) => [invitation._id, invitation]));
  const groups = cartViewOf(ctx, event, user).suppliers.map((row) => {
    const invitation = invitations.get(row.invitationId);
    return {
      invitationId: row.invitationId,
      supplierName: row.supplierName,
      contactPersonName: row.contactPersonName,
      contactPersonEmail: row.contactPersonEmail,
      status: text(invitation?.status) || "invited",
      followUpsSent: Number(invitation?.followUpsSent ?? 0),
      lines: row.lines.map(({ description: _description, ...line }) => line),
    };
  });
  return {
    event: {
      _id: event._id,
      rfqNoFormatted: eventRfqNumber(ctx, event),
      eventNo: text(event.eventNo) || null,
      currentStatus: eventStatusOf(event),
      releasedAt: timeOf(event.releasedAt),
      releasedByName: userName(event.releasedBy),
      closingDate: timeOf(event.closingDate),
      createdByName: userName(event.createdBy),
      createdAt: timeOf(event.createdAt),
      effectiveAwards: effectiveAwardCount(event),
      lineItemCount: eventLinesOf(event).length,
      closedAt: timeOf(event.closedAt),
      closedByName: userName(event.closedBy),
      closeReason: text(event.closeReason) || null,
      notes: text(event.notes),
      hasBeenReopened: event.hasBeenReopened === true,
    },
    groups,
  };
}
