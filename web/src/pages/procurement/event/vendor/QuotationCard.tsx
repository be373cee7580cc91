import { formatDateLong, formatFileSize, MISSING } from "@/shared/format";
import { Button } from "@/shared/kit";
import { openQuotationFile } from "./quotationFiles";
import type { VendorQuotation } from "./vendorDetailRequests";
import { InfoCard, InfoRow } from "./VendorCards";
import { orMissing, submittedViaLabel, vendorTime } from "./vendorTexts";

/** The vendor's current quotation: when, how and by whom it came, its terms and its files. */
export function QuotationCard({ quotation, vendorInvitationId }: { quotation: VendorQuotation; vendorInvitationId: string }) {
  const files = quotation.attachmentFiles ?? [];
  return (
    <InfoCard title="Quotation Submitted">
      <InfoRow label="Submitted">{vendorTime(quotation.submittedAt)}</InfoRow>
      <InfoRow label="Via">{submittedViaLabel(quotation.submittedVia)}</InfoRow>
      {quotation.submittedVia === "staff" && quotation.submittedByName ? <InfoRow label="Saved By">{quotation.submittedByName}</InfoRow> : null}
      <InfoRow label="Quotation No">{orMissing(quotation.quotationNo)}</InfoRow>
      <InfoRow label="Date of Offer">{quotation.dateOfOffer ? formatDateLong(quotation.dateOfOffer) : MISSING}</InfoRow>
      <InfoRow label="Payment Terms">{orMissing(quotation.paymentTerms)}</InfoRow>
      <InfoRow label="Delivery Days">{orMissing(quotation.deliveryDays)}</InfoRow>
      {quotation.validityDays !== null && quotation.validityDays !== undefined ? (
        <InfoRow label="Valid for (days)">{String(quotation.validityDays)}</InfoRow>
      ) : null}
      <InfoRow label={`Attachments (${files.length})`}>
        <span className="flex flex-wrap gap-2">
          {files.map((file) => (
            <Button key={file._id} size="sm" variant="secondary" onPress={() => void openQuotationFile(vendorInvitationId, file)}>
              {`${file.filename || "file"} (${typeof file.size === "number" ? formatFileSize(file.size) : MISSING})`}
            </Button>
          ))}
        </span>
      </InfoRow>
    </InfoCard>
  );
}
