import { z } from "zod";
import { dayCount, figureBounds, longText, percentage, textUpTo, time } from "../common";
import { objectId } from "../objectId";

/** A quotation recorded by staff carries at most this many files. */
export const MAX_QUOTATION_ATTACHMENTS = 10;
/** Largest single file a quotation takes: 50 MB. */
export const MAX_QUOTATION_FILE_BYTES = 52_428_800;
export const QUOTATION_NO_MAX_LENGTH = 100;
export const INVALID_RATE_MESSAGE = "Invalid rate on a line";
export const NO_LINES_MESSAGE = "No lines to submit";

/** One line as staff record it: a rate (0 for a no-bid), its tax and discount and remarks. */
export const staffQuotationLineSchema = z.object({
  lineItemId: objectId,
  rate: z
    .number({ error: INVALID_RATE_MESSAGE })
    .min(0, { error: INVALID_RATE_MESSAGE })
    .max(figureBounds.maxAmount, { error: INVALID_RATE_MESSAGE }),
  taxRatePercent: percentage,
  discountPercent: percentage,
  deliveryDays: dayCount.nullable(),
  remarks: longText(),
  isNoBid: z.boolean(),
});

/** The quotation the staff form submits on a supplier's behalf. */
export const staffQuotationSchema = z.object({
  currency: textUpTo(3).min(1),
  paymentTerms: longText(),
  deliveryDays: dayCount.nullable(),
  validityDays: dayCount.nullable(),
  notes: longText(),
  attachments: z.array(objectId).max(MAX_QUOTATION_ATTACHMENTS, { error: `Maximum ${MAX_QUOTATION_ATTACHMENTS} attachments allowed` }),
  quotationNo: textUpTo(QUOTATION_NO_MAX_LENGTH),
  dateOfOffer: time.nullable(),
  lines: z.array(staffQuotationLineSchema).min(1, { error: NO_LINES_MESSAGE }),
});

/** What the form builds and `quotation/submit-staff` takes. */
export type StaffQuotationInput = z.input<typeof staffQuotationSchema>;
export type StaffQuotationLineInput = z.input<typeof staffQuotationLineSchema>;

export const submitStaffQuotationRequest = z.object({
  vendorInvitationId: objectId,
  quotation: staffQuotationSchema,
});

/** A file of a quotation as the vendor page reads it. */
export type QuotationAttachmentFile = { _id: string; filename?: string | null; size?: number | null; mimeType?: string | null };
