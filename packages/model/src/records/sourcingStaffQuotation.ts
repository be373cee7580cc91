import { z } from "zod";
import { idListDefaultEmpty, percentage, time } from "../common";
import { objectId } from "../objectId";

const nonNegativeInt = z.number().int().min(0);

/** One line of a quotation staff record on a vendor's behalf. */
export const staffQuotationLineInput = z.object({
  lineItemId: objectId,
  rate: z.number().min(0),
  taxRatePercent: percentage.default(0),
  discountPercent: percentage.default(0),
  deliveryDays: nonNegativeInt.nullable().default(null),
  remarks: z.string().default(""),
  isNoBid: z.boolean().default(false),
});

/** The quotation the staff form hands to the vendor page, as `quotation/submit-staff` takes it. */
export const staffQuotationInputSchema = z.object({
  currency: z.string().max(3).default("INR"),
  paymentTerms: z.string().default(""),
  deliveryDays: nonNegativeInt.nullable().default(null),
  validityDays: nonNegativeInt.nullable().default(null),
  notes: z.string().default(""),
  attachments: idListDefaultEmpty,
  quotationNo: z.string().max(100).default(""),
  dateOfOffer: time.nullable().default(null),
  lines: z.array(staffQuotationLineInput).min(1),
});
export type StaffQuotationInput = z.infer<typeof staffQuotationInputSchema>;
