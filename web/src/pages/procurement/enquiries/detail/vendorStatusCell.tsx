import type { EventVendorGroup } from "@vornhal/model/records/sourcingEnquiryList";
import { eventStatusOf, invitationStatusOf, StatusChip, type StatusDisplay } from "@/features/sourcing";

/** Vendors a close leaves nothing to say about: the event's "Closed" says it all. */
const silencedByClose: readonly string[] = ["invited", "emailed", "cancelled"];

/**
 * The chips of a vendor's status: for a closed event only its "Closed" for a vendor that never
 * answered, else the vendor's chip then the event's; for an open event the vendor's chip.
 */
export function vendorStatusChips(eventStatus: string, invitationStatus: string): StatusDisplay[] {
  if (eventStatus !== "closed") return [invitationStatusOf(invitationStatus)];
  if (silencedByClose.includes(invitationStatus)) return [eventStatusOf(eventStatus)];
  return [invitationStatusOf(invitationStatus), eventStatusOf(eventStatus)];
}

/** "<n> follow-up" or "<n> follow-ups"; nothing for none. */
export const followUpText = (count: number) => (count > 0 ? `${count} follow-up${count === 1 ? "" : "s"}` : "");

export function VendorStatusCell({ eventStatus, group }: { eventStatus: string; group: EventVendorGroup }) {
  const followUps = followUpText(group.followUpsSent);
  return (
    <div className="flex flex-col gap-1">
      <div className="flex flex-wrap gap-1">
        {vendorStatusChips(eventStatus, group.status).map((chip, index) => (
          <StatusChip key={`${chip.label}-${index}`} color={chip.color}>
            {chip.label}
          </StatusChip>
        ))}
      </div>
      {followUps ? <span className="text-xs text-muted">{followUps}</span> : null}
    </div>
  );
}
