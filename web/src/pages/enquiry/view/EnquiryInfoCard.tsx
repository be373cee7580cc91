import type { EnquiryRead } from "@vornhal/model";
import { formatDateLong } from "@/shared/format";
import { enquiryStatusLabel } from "@/features/sales/enquiryStatusLabel";
import { InfoCard, Tag, type InfoRow } from "@/features/sales/InfoCard";

export function EnquiryInfoCard({ enquiry }: { enquiry: EnquiryRead }) {
  const rows: InfoRow[] = [{ label: "Enquiry No", value: enquiry.enquiryNo }];
  const base = enquiry.quotationNo?.base;
  if (base !== undefined && base !== null) rows.push({ label: "Quotation No", value: enquiry.quotationNoShort || String(base) });
  rows.push(
    {
      label: "Status",
      value: (
        <span className="inline-flex flex-wrap items-center gap-1.5">
          <Tag tone={enquiry.currentStatus === "pending" ? "warning" : "default"}>{enquiryStatusLabel(enquiry.currentStatus)}</Tag>
          {enquiry.isQueued ? <Tag tone="warning">Queued</Tag> : null}
        </span>
      ),
    },
    { label: "Date of Enquiry", value: formatDateLong(enquiry.dateOfEnquiry) },
    { label: "Created At", value: formatDateLong(enquiry.createdAt) },
    { label: "Created By", value: enquiry.nameOfCreatedBy?.toUpperCase() },
  );
  if (enquiry.nameOfEnquiryFolder) {
    rows.push({
      label: "Folder",
      value: (
        <strong style={enquiry.colorOfEnquiryFolder ? { color: enquiry.colorOfEnquiryFolder } : undefined}>{enquiry.nameOfEnquiryFolder}</strong>
      ),
    });
  }
  return <InfoCard title="Enquiry Info" rows={rows} />;
}
