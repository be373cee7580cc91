import type { SourcingAuditAction, SourcingEventStatus } from "@vornhal/model/records/sourcingEvent";
import { z } from "zod";
import { notFound } from "../../http/api-error.ts";
import { parseBody } from "../../http/validate.ts";
import type { ServiceContext } from "../../service-context.ts";
import type { StoredRecord } from "../../store/record-store.ts";
import { requireOwnRecord } from "../master-records/party-writes.ts";

/** The record kinds of sourcing, by their record type names. */
export const sourcingEventKind = "SourcingEvent";
export const vendorInvitationKind = "VendorInvitation";
export const vendorDispatchQueueKind = "VendorDispatchQueue";

/** One entry of an event's audit trail as stored. */
export interface StoredAuditEntry {
  at: number;
  by: string;
  action: SourcingAuditAction;
  fromStatus: SourcingEventStatus | null;
  toStatus: SourcingEventStatus | null;
  meta: AuditMeta;
}

/** What an entry records beyond the event's statuses. */
export interface AuditMeta {
  /** Set on entries about one vendor, with that invitation's statuses. */
  vendorInvitationId?: string;
  fromInvitationStatus?: string;
  toInvitationStatus?: string;
  /** A whole-event close: the invitations it cancelled and their statuses before. */
  cancelledInvitations?: Array<{ vendorInvitationId: string; status: string }>;
  reason?: string;
  closingDate?: number;
}

export const auditLogOf = (event: StoredRecord): StoredAuditEntry[] => (Array.isArray(event.auditLog) ? (event.auditLog as StoredAuditEntry[]) : []);

export const eventStatusOf = (event: StoredRecord): SourcingEventStatus => (event.currentStatus as SourcingEventStatus | undefined) ?? "draft";

/** The firm's event named by `eventId`: 400 for a malformed id, 404 for another firm's or none. */
export function requireEventOf(ctx: ServiceContext, firmId: string, body: unknown): StoredRecord {
  const { eventId } = parseBody(z.object({ eventId: z.string({ error: "eventId is required" }) }), body);
  return requireOwnRecord(ctx, sourcingEventKind, firmId, eventId, "Enquiry");
}

/** The invitation named by `vendorInvitationId`, which must belong to the event. */
export function requireInvitationOf(ctx: ServiceContext, event: StoredRecord, body: unknown): StoredRecord {
  const { vendorInvitationId } = parseBody(z.object({ vendorInvitationId: z.string({ error: "vendorInvitationId is required" }) }), body);
  const invitation = requireOwnRecord(ctx, vendorInvitationKind, event.firmId, vendorInvitationId, "Vendor");
  if (invitation.eventId !== event._id) throw notFound("Vendor");
  return invitation;
}

export const invitationsOfEvent = (ctx: ServiceContext, event: StoredRecord): StoredRecord[] =>
  ctx.store.list(vendorInvitationKind, event.firmId, (invitation) => invitation.eventId === event._id);

/** The firm's open cart: its one draft event, if it has one. */
export const firmDraftEvent = (ctx: ServiceContext, firmId: string): StoredRecord | undefined =>
  ctx.store.list(sourcingEventKind, firmId, (event) => eventStatusOf(event) === "draft")[0];
