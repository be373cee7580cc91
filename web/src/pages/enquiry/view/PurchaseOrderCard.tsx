import type { EnquiryRead } from "@vornhal/model";
import { formatDateLong } from "@/shared/format";
import { InfoCard } from "@/features/sales/InfoCard";
import { PoFilesButton } from "@/features/sales/PoFilesButton";
import { openPoFile } from "../shared/analytics/openPoFile";

export function PurchaseOrderCard({ enquiry }: { enquiry: EnquiryRead }) {
  const po = enquiry.po;
  if (!po?.hasPoArrived) {
    return (
      <InfoCard title="Purchase Order">
        <p className="text-sm text-muted">No PO received yet.</p>
      </InfoCard>
    );
  }
  return (
    <InfoCard
      title="Purchase Order"
      rows={[
        { label: "PO Number", value: po.poNumber },
        { label: "PO Date", value: formatDateLong(po.poDate) },
        { label: "Uploaded By", value: po.nameOfPoUploadedBy },
        {
          label: "Attachments",
          value: <PoFilesButton source="enquiry" parentId={enquiry._id} openFile={openPoFile} documentCount={po.poDocuments?.length ?? 0} />,
        },
      ]}
    />
  );
}
