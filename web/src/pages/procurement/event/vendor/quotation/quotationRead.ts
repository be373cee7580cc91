import type { QuotationAttachmentFile } from "@vornhal/model/records/sourcingStaffQuotation";

/** A quotation line as the vendor page hands it on; ids are plain text here. */
export type QuotationLineRead = {
  lineItemId: string;
  rate?: number | null;
  taxRatePercent?: number | null;
  discountPercent?: number | null;
  remarks?: string | null;
  isNoBid?: boolean | null;
};

/**
 * A supplier quotation as the vendor page hands it on: the stored fields, the files listed
 * as `attachmentFiles` and the submitter's name where the service gives them.
 */
export type QuotationRead = {
  submittedAt?: number | null;
  submittedVia?: string | null;
  submittedByName?: string | null;
  currency?: string | null;
  paymentTerms?: string | null;
  deliveryDays?: number | null;
  validityDays?: number | null;
  quotationNo?: string | null;
  dateOfOffer?: number | null;
  notes?: string | null;
  attachments?: readonly string[] | null;
  attachmentFiles?: ReadonlyArray<QuotationAttachmentFile & { id?: string }> | null;
  lines?: readonly QuotationLineRead[] | null;
};
