import type { EventDetailFacts } from "@vornhal/model/records/sourcingEnquiryList";
import type { ReactNode } from "react";
import { formatDateLong, MISSING } from "@/shared/format";
import { formatLifecycleTime } from "@/features/sourcing";

const timeOrMissing = (value: number | null) => formatLifecycleTime(value) || MISSING;

function Fact({ label, children }: { label: string; children: ReactNode }) {
  return (
    <div className="flex flex-col">
      <dt className="text-xs text-muted">{label}</dt>
      <dd className="text-sm">{children}</dd>
    </div>
  );
}

/** The event's facts: numbers, who sent and made it, dates, awards, the close and the notes. */
export function EventFacts({ event, vendorCount }: { event: EventDetailFacts; vendorCount: number }) {
  const closed = event.closedAt ? `${timeOrMissing(event.closedAt)}${event.closedByName ? ` · ${event.closedByName}` : ""}` : MISSING;
  return (
    <div className="flex flex-col gap-3">
      <dl className="grid grid-cols-2 gap-3 md:grid-cols-4">
        <Fact label="Enquiry No">{event.eventNo || MISSING}</Fact>
        <Fact label="Sent">{event.releasedAt ? timeOrMissing(event.releasedAt) : "Not yet released"}</Fact>
        <Fact label="Sent By">{event.releasedByName || MISSING}</Fact>
        <Fact label="Closing Date">{timeOrMissing(event.closingDate)}</Fact>
        <Fact label="Vendors Invited">{vendorCount}</Fact>
        <Fact label="Created By">{event.createdByName || MISSING}</Fact>
        <Fact label="Created">{formatDateLong(event.createdAt)}</Fact>
        <Fact label="Awards">{`${event.effectiveAwards}/${event.lineItemCount}`}</Fact>
        <Fact label="Closed">{closed}</Fact>
        {event.notes ? <Fact label="Notes">{event.notes}</Fact> : null}
      </dl>
      {event.closeReason ? <p className="text-sm">Reason: {event.closeReason}</p> : null}
    </div>
  );
}
