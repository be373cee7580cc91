import type { ReactNode } from "react";
import { formatDateLong, MISSING } from "@/shared/format";
import type { VendorDetail } from "./vendorDetailRequests";
import { orMissing, supplierAddress, vendorRfqNumber, vendorTime } from "./vendorTexts";

export function InfoCard({ title, children }: { title: string; children: ReactNode }) {
  return (
    <section aria-label={title} className="flex flex-col gap-2 rounded-xl border border-border p-4">
      <h3 className="text-base font-semibold">{title}</h3>
      <dl className="grid grid-cols-[max-content_1fr] gap-x-4 gap-y-1 text-sm">{children}</dl>
    </section>
  );
}

export function InfoRow({ label, children }: { label: string; children: ReactNode }) {
  return (
    <>
      <dt className="text-muted">{label}</dt>
      <dd className="min-w-0 break-words">{children}</dd>
    </>
  );
}

/** The supplier, the RFQ facts and the contact person. */
export function VendorCards({ detail }: { detail: VendorDetail }) {
  const { supplier, contactPerson: contact, event, invitation } = detail;
  return (
    <div className="grid gap-4 md:grid-cols-3">
      <InfoCard title="Supplier">
        <InfoRow label="Name">{orMissing(supplier?.name)}</InfoRow>
        <InfoRow label="Address">{supplierAddress(supplier?.address)}</InfoRow>
        <InfoRow label="GST">{orMissing(supplier?.gstNumber)}</InfoRow>
      </InfoCard>
      <InfoCard title="Enquiry Info">
        <InfoRow label="RFQ No">{vendorRfqNumber(detail)}</InfoRow>
        <InfoRow label="Sent">{vendorTime(event.releasedAt)}</InfoRow>
        <InfoRow label="Closing Date">{vendorTime(event.closingDate)}</InfoRow>
        <InfoRow label="Created By">{orMissing(event.createdByName)}</InfoRow>
        <InfoRow label="Created">{event.createdAt ? formatDateLong(event.createdAt) : MISSING}</InfoRow>
        <InfoRow label="Follow-ups Sent">{String(invitation.followUpsSent ?? 0)}</InfoRow>
        <InfoRow label="Last Mail Sent">{vendorTime(invitation.lastEmailSentAt)}</InfoRow>
        {event.notes ? <InfoRow label="Notes">{event.notes}</InfoRow> : null}
      </InfoCard>
      <InfoCard title="Contact Person">
        <InfoRow label="Name">{orMissing(contact?.displayName)}</InfoRow>
        <InfoRow label="Email">{orMissing(contact?.email)}</InfoRow>
        <InfoRow label="Phone">{orMissing(contact?.phoneNumber)}</InfoRow>
        <InfoRow label="Post / Role">{orMissing(contact?.post)}</InfoRow>
      </InfoCard>
    </div>
  );
}
