import type { SourcingEventStatus } from "@vornhal/model/records/sourcingEvent";
import { isOpenInvitationStatus, sourcingStateAllows, type SourcingOperation } from "@vornhal/model/records/sourcingLifecycle";
import { ApiError } from "../../http/api-error.ts";
import type { ServiceContext } from "../../service-context.ts";
import type { StoredRecord } from "../../store/record-store.ts";
import {
  auditLogOf,
  eventStatusOf,
  invitationsOfEvent,
  sourcingEventKind,
  vendorInvitationKind,
  type AuditMeta,
  type StoredAuditEntry,
} from "./sourcing-store.ts";

/**
 * Every change of an event's or an invitation's status goes through this module, which
 * checks that the states allow it and writes the audit entry beside it.
 */

/** Why the states refuse each operation. */
const refusals: Readonly<Record<SourcingOperation, string>> = {
  closeEvent: "This enquiry is already closed.",
  reopenEvent: "Only a closed enquiry can be reopened.",
  closeVendor: "This vendor cannot be closed: the enquiry is closed or the vendor is no longer open.",
  reopenVendor: "Only a closed vendor of an open enquiry can be reopened.",
  followUp: "A follow-up can be sent only to an emailed vendor of an open enquiry.",
  fillQuotation: "A quotation can be recorded only for an open vendor of an open enquiry.",
};

/** Why the event's and invitation's states refuse the operation; undefined when they allow it. */
export function sourcingStateRefusal(operation: SourcingOperation, event: StoredRecord, invitation?: StoredRecord): string | undefined {
  const state = { eventStatus: eventStatusOf(event), invitationStatus: invitation ? String(invitation.status ?? "invited") : undefined };
  return sourcingStateAllows[operation](state) ? undefined : refusals[operation];
}

/** Refuses (409) unless the event's and invitation's states allow the operation. */
export function requireSourcingState(operation: SourcingOperation, event: StoredRecord, invitation?: StoredRecord): void {
  const refusal = sourcingStateRefusal(operation, event, invitation);
  if (refusal !== undefined) throw new ApiError(409, "INVALID_SOURCING_STATE", refusal);
}

/** Adds one entry to the event's audit trail, with the event patch that goes with it. */
export function recordOnEvent(
  ctx: ServiceContext,
  event: StoredRecord,
  entry: Omit<StoredAuditEntry, "at" | "meta"> & { meta?: AuditMeta },
  patch: Record<string, unknown> = {},
): StoredRecord {
  const stored: StoredAuditEntry = { at: Date.now(), meta: {}, ...entry };
  return ctx.store.update(sourcingEventKind, event._id, {
    ...patch,
    auditLog: [...auditLogOf(event), stored],
    currentVersion: Number(event.currentVersion ?? 0) + 1,
    updatedBy: entry.by,
  })!;
}

function setInvitationStatus(ctx: ServiceContext, invitation: StoredRecord, status: string, userId: string, extra: Record<string, unknown> = {}) {
  ctx.store.update(vendorInvitationKind, invitation._id, {
    ...extra,
    status,
    updatedBy: userId,
    currentVersion: Number(invitation.currentVersion ?? 0) + 1,
  });
}

const optionalReason = (reason: string | undefined): AuditMeta => (reason ? { reason } : {});

/** Closes the whole event: quotes stop and every open invitation is cancelled. */
export function closeEvent(ctx: ServiceContext, event: StoredRecord, userId: string, reason?: string): void {
  requireSourcingState("closeEvent", event);
  // The open cart is not placed yet: it is emptied in the cart, never closed (a reopen would make a second cart).
  if (eventStatusOf(event) === "draft") throw new ApiError(409, "INVALID_SOURCING_STATE", "This RFQ has not been sent yet.");
  const cancelled = invitationsOfEvent(ctx, event).filter((invitation) => isOpenInvitationStatus(invitation.status as string | undefined));
  for (const invitation of cancelled) setInvitationStatus(ctx, invitation, "cancelled", userId);
  recordOnEvent(
    ctx,
    event,
    {
      by: userId,
      action: "close",
      fromStatus: eventStatusOf(event),
      toStatus: "closed",
      meta: {
        ...optionalReason(reason),
        cancelledInvitations: cancelled.map((invitation) => ({ vendorInvitationId: invitation._id, status: String(invitation.status ?? "invited") })),
      },
    },
    { currentStatus: "closed", closedAt: Date.now(), closedBy: userId, closeReason: reason ?? null },
  );
}

/** The most recent whole-event close (or cancel) of the trail. */
const lastEventClose = (event: StoredRecord) =>
  auditLogOf(event)
    .filter((entry) => (entry.action === "close" || entry.action === "cancel") && !entry.meta?.vendorInvitationId)
    .at(-1);

/**
 * Reopens a closed event with a new closing date in the future: it returns to its status
 * before the close and the invitations that close cancelled return to theirs.
 */
export function reopenEvent(ctx: ServiceContext, event: StoredRecord, userId: string, closingDate: number, reason?: string): void {
  requireSourcingState("reopenEvent", event);
  if (!(closingDate > Date.now())) throw new ApiError(400, "INVALID_CLOSING_DATE", "Closing date must be in the future.");
  const close = lastEventClose(event);
  const restored: SourcingEventStatus = close?.fromStatus && close.fromStatus !== "closed" ? close.fromStatus : "released";
  for (const { vendorInvitationId, status } of close?.meta?.cancelledInvitations ?? []) {
    const invitation = ctx.store.get(vendorInvitationKind, vendorInvitationId);
    // A vendor changed since (superseded, say) keeps its status.
    if (invitation?.status === "cancelled") setInvitationStatus(ctx, invitation, status, userId, { hasBeenReopened: true });
  }
  recordOnEvent(
    ctx,
    event,
    { by: userId, action: "reopen", fromStatus: "closed", toStatus: restored, meta: { ...optionalReason(reason), closingDate } },
    { currentStatus: restored, closingDate, hasBeenReopened: true, closedAt: null, closedBy: null, closeReason: null },
  );
}

/** Closes one vendor: only its invitation is cancelled. */
export function closeInvitation(ctx: ServiceContext, event: StoredRecord, invitation: StoredRecord, userId: string): void {
  requireSourcingState("closeVendor", event, invitation);
  const from = String(invitation.status ?? "invited");
  setInvitationStatus(ctx, invitation, "cancelled", userId);
  recordOnEvent(ctx, event, {
    by: userId,
    action: "close",
    fromStatus: null,
    toStatus: null,
    meta: { vendorInvitationId: invitation._id, fromInvitationStatus: from, toInvitationStatus: "cancelled" },
  });
}

/** The invitation's status before it was last cancelled, by a vendor close or an event close. */
function statusBeforeCancel(event: StoredRecord, invitation: StoredRecord): string {
  for (const entry of [...auditLogOf(event)].reverse()) {
    if (entry.action !== "close" && entry.action !== "cancel") continue;
    if (entry.meta?.vendorInvitationId === invitation._id && entry.meta.fromInvitationStatus) return entry.meta.fromInvitationStatus;
    const byEvent = entry.meta?.cancelledInvitations?.find((cancelled) => cancelled.vendorInvitationId === invitation._id);
    if (byEvent) return byEvent.status;
  }
  return invitation.lastEmailSentAt ? "emailed" : "invited";
}

/** Reopens one vendor of an open event: its invitation returns to its status before the close. */
export function reopenInvitation(ctx: ServiceContext, event: StoredRecord, invitation: StoredRecord, userId: string): void {
  requireSourcingState("reopenVendor", event, invitation);
  const restored = statusBeforeCancel(event, invitation);
  setInvitationStatus(ctx, invitation, restored, userId, { hasBeenReopened: true });
  recordOnEvent(ctx, event, {
    by: userId,
    action: "reopen",
    fromStatus: null,
    toStatus: null,
    meta: { vendorInvitationId: invitation._id, fromInvitationStatus: "cancelled", toInvitationStatus: restored },
  });
}

/**
 * The invitation mail went out: an invited vendor becomes "emailed". A vendor already closed
 * or superseded keeps its status and only records when it was mailed.
 */
export function markInvitationEmailed(ctx: ServiceContext, invitation: StoredRecord, sentAt: number): void {
  const status = String(invitation.status ?? "invited");
  const next = status === "invited" ? "emailed" : status;
  setInvitationStatus(ctx, invitation, next, String(invitation.updatedBy ?? ""), { lastEmailSentAt: sentAt });
}

/**
 * Records a quotation staff entered for the vendor: the current one moves to the history, the
 * new one becomes current and the invitation "quoted"; a released event becomes "quoted" too.
 */
export function recordStaffQuotation(
  ctx: ServiceContext,
  event: StoredRecord,
  invitation: StoredRecord,
  quotation: Record<string, unknown>,
  userId: string,
): void {
  requireSourcingState("fillQuotation", event, invitation);
  const fromInvitation = String(invitation.status ?? "invited");
  const history = Array.isArray(invitation.quotationHistory) ? invitation.quotationHistory : [];
  setInvitationStatus(ctx, invitation, "quoted", userId, {
    quotation,
    quotationHistory: invitation.quotation ? [...history, invitation.quotation] : history,
  });
  const fromEvent = eventStatusOf(event);
  const toEvent: SourcingEventStatus = fromEvent === "released" ? "quoted" : fromEvent;
  recordOnEvent(
    ctx,
    event,
    {
      by: userId,
      action: "quotation-submit",
      fromStatus: fromEvent,
      toStatus: toEvent,
      meta: { vendorInvitationId: invitation._id, fromInvitationStatus: fromInvitation, toInvitationStatus: "quoted" },
    },
    { currentStatus: toEvent },
  );
}
