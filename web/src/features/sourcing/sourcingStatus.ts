import type { SourcingEventStatus } from "@vornhal/model/records/sourcingEvent";
import type { VendorInvitationStatus } from "@vornhal/model/records/vendorInvitation";
import type { MailQueueStatus } from "@vornhal/model/mail/mailQueues";
import type { ChipColor } from "@/shared/kit/StatusChip";

export type StatusDisplay = { label: string; color: ChipColor };

/** Event statuses: the chip, and the text colour of list cells. */
export const eventStatusDisplay: Readonly<Record<SourcingEventStatus, StatusDisplay & { listTextClass: string }>> = {
  draft: { label: "Draft", color: "default", listTextClass: "text-muted" },
  released: { label: "Released", color: "accent", listTextClass: "text-blue-600" },
  quoted: { label: "Quoted", color: "accent", listTextClass: "text-violet-600" },
  awarded: { label: "Awarded", color: "success", listTextClass: "text-emerald-600" },
  closed: { label: "Closed", color: "default", listTextClass: "text-slate-600" },
};

/** Invitation statuses; a cancelled vendor reads "Closed", as the pages call the action. */
export const invitationStatusDisplay: Readonly<Record<VendorInvitationStatus, StatusDisplay>> = {
  invited: { label: "Invited", color: "default" },
  emailed: { label: "Emailed", color: "accent" },
  quoted: { label: "Quoted", color: "success" },
  "no-bid": { label: "No-bid", color: "danger" },
  superseded: { label: "Superseded", color: "warning" },
  cancelled: { label: "Closed", color: "default" },
};

/** The states of a queued mail. */
export const mailQueueStatusDisplay: Readonly<Record<MailQueueStatus, StatusDisplay>> = {
  QUEUED: { label: "Queued", color: "warning" },
  PROCESSING: { label: "Processing", color: "accent" },
  SUCCESS: { label: "Sent", color: "success" },
  FAILED: { label: "Failed", color: "danger" },
};

/** A status of the table, or its raw value in the default colour when the table has no entry for it. */
function displayIn<K extends string, D extends StatusDisplay>(table: Readonly<Record<K, D>>, status: string | null | undefined): D | StatusDisplay {
  const known = Object.hasOwn(table, status ?? "") ? table[status as K] : undefined;
  return known ?? { label: status ?? "", color: "default" };
}

export const eventStatusOf = (status: string | null | undefined) => displayIn(eventStatusDisplay, status);
export const invitationStatusOf = (status: string | null | undefined) => displayIn(invitationStatusDisplay, status);
export const mailQueueStatusOf = (status: string | null | undefined) => displayIn(mailQueueStatusDisplay, status);
