import type { LifecycleEntryView } from "@vornhal/model/records/sourcingEvent";
import type { ServiceContext } from "../../service-context.ts";
import type { StoredRecord } from "../../store/record-store.ts";
import { userKind } from "../../users/user-records.ts";
import { auditLogOf, invitationsOfEvent, type StoredAuditEntry } from "./sourcing-store.ts";

const isClose = (entry: StoredAuditEntry) => entry.action === "close" || entry.action === "cancel";

/**
 * The entries that concern one vendor: its own closes and reopens, and the whole-event closes
 * that cancelled it with the reopens that followed them.
 */
function entriesOfVendor(entries: StoredAuditEntry[], invitationId: string): StoredAuditEntry[] {
  const out: StoredAuditEntry[] = [];
  let cancelledByEventClose = false;
  for (const entry of entries) {
    if (entry.meta?.vendorInvitationId) {
      if (entry.meta.vendorInvitationId === invitationId) out.push(entry);
    } else if (isClose(entry)) {
      cancelledByEventClose = entry.meta?.cancelledInvitations?.some((cancelled) => cancelled.vendorInvitationId === invitationId) ?? false;
      if (cancelledByEventClose) out.push(entry);
    } else if (entry.action === "reopen" && cancelledByEventClose) {
      out.push(entry);
      cancelledByEventClose = false;
    }
  }
  return out;
}

/** "<supplier> · <contact person>" of each invitation of the event. */
function vendorLabels(ctx: ServiceContext, event: StoredRecord): Map<string, string> {
  const labels = new Map<string, string>();
  for (const invitation of invitationsOfEvent(ctx, event)) {
    const supplier = ctx.store.get("Supplier", String(invitation.supplierId));
    const person = ctx.store.get("SupplierContactPerson", String(invitation.supplierContactPersonId));
    labels.set(invitation._id, [supplier?.name, person?.name].filter((part) => typeof part === "string" && part).join(" · "));
  }
  return labels;
}

/** The event's audit trail (or one vendor's part of it) flattened for the lifecycle viewer, oldest first. */
export function lifecycleEntries(ctx: ServiceContext, event: StoredRecord, invitationId?: string): LifecycleEntryView[] {
  const all = auditLogOf(event);
  const entries = invitationId ? entriesOfVendor(all, invitationId) : all;
  const labels = vendorLabels(ctx, event);
  const names = new Map<string, string | null>();
  const nameOf = (userId: string | undefined) => {
    if (!userId) return null;
    if (!names.has(userId)) {
      const user = ctx.store.get(userKind, userId);
      names.set(userId, user && user.firmId === event.firmId && typeof user.name === "string" ? user.name : null);
    }
    return names.get(userId) ?? null;
  };
  return entries.map((entry) => {
    const vendorId = entry.meta?.vendorInvitationId;
    return {
      at: entry.at,
      action: entry.action,
      byName: nameOf(entry.by),
      scope: vendorId ? "invitation" : "event",
      vendorLabel: vendorId ? (labels.get(vendorId) ?? null) : null,
      fromStatus: vendorId ? (entry.meta.fromInvitationStatus ?? null) : (entry.fromStatus ?? null),
      toStatus: vendorId ? (entry.meta.toInvitationStatus ?? null) : (entry.toStatus ?? null),
      reason: entry.meta?.reason ?? null,
      closingDate: entry.meta?.closingDate ?? null,
    };
  });
}
