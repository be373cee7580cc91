import { z } from "zod";
import { atMost, attachmentEntry, hsnCodeNumber, longText, moneyAmount, percentage, quantityValue, textLimits } from "../common";
import { gstSlabRate } from "./gstSlabs";
import { objectId } from "../objectId";

/** One product line of an enquiry, order or purchase order. */
export const enquiryProductLine = z.object({
  idOfProductCode: objectId,
  quantity: quantityValue,
  pricePerUnit: moneyAmount,
  hsnCode: hsnCodeNumber.optional(),
  unit: objectId,
  discountInPercentage: percentage,
  taxRateInPercentage: gstSlabRate,
  /** HTML. */
  description: longText(),
  make: z.array(objectId),
});
export type EnquiryProductLine = z.infer<typeof enquiryProductLine>;

/** An identifier a form sends as empty text (or null) while nothing is chosen: read as absent. */
export const blankableObjectId = z.preprocess((value) => (value === "" || value === null ? undefined : value), objectId.optional());

/** A line as the enquiry forms send it: the stored line, with the product head it was picked under. */
export const enquiryFormProductLine = enquiryProductLine.extend({ productCategory: blankableObjectId });
export type EnquiryFormProductLine = z.infer<typeof enquiryFormProductLine>;

/** A line of an enquiry draft: everything optional. */
export const enquiryDraftProductLine = z.object({
  idOfProductCode: objectId.optional(),
  quantity: quantityValue.optional(),
  pricePerUnit: moneyAmount.optional(),
  hsnCode: hsnCodeNumber.optional(),
  unit: objectId.optional(),
  discountInPercentage: percentage.optional(),
  taxRateInPercentage: gstSlabRate.optional(),
  description: longText().optional(),
  make: z.array(objectId).default(() => []),
});
export type EnquiryDraftProductLine = z.infer<typeof enquiryDraftProductLine>;

/** A draft line as the form sends it: its pickers may still be empty, and the head is kept for the next visit. */
export const enquiryDraftFormProductLine = enquiryDraftProductLine.extend({
  productCategory: blankableObjectId,
  idOfProductCode: blankableObjectId,
  unit: blankableObjectId,
});
export type EnquiryDraftFormProductLine = z.infer<typeof enquiryDraftFormProductLine>;

const nullableText = z.string().nullable().optional();

/** A line as the enquiry read form returns it, with its display companions. */
export const enquiryProductLineRead = z.object({
  _id: z.string().optional(),
  idOfProductCode: z.string(),
  quantity: z.number(),
  pricePerUnit: z.number(),
  hsnCode: z.union([z.string(), z.number()]).optional(),
  unit: z.string(),
  discountInPercentage: z.number(),
  taxRateInPercentage: z.number(),
  description: z.string(),
  make: z.array(z.string()),
  nameOfProductCode: nullableText,
  idOfProductHead: nullableText,
  nameOfProductHead: nullableText,
  externalDisplayHeadOfProductHead: nullableText,
  defaultDescription: nullableText,
  nameOfUnit: nullableText,
  shortformOfUnit: nullableText,
  makeDetails: z.array(z.object({ _id: z.string(), name: z.string().nullable(), attachments: z.array(attachmentEntry) })).optional(),
  productCodeAttachments: z.array(attachmentEntry).optional(),
  productHeadAttachments: z.array(attachmentEntry).optional(),
});
export type EnquiryProductLineRead = z.infer<typeof enquiryProductLineRead>;

/** The title of a charge type or of a charge on a document. */
export const chargeTitle = z.string().trim().min(1).max(textLimits.name, atMost(textLimits.name));
const maxChargeRemark = 300;
/** The remark of a charge on a document. */
export const chargeRemark = z.string().trim().max(maxChargeRemark, atMost(maxChargeRemark));

/** A charge type (master record). */
export const additionalChargeSchema = z.object({
  title: chargeTitle,
  taxRateInPercentage: percentage.default(0),
  allowNegative: z.boolean().default(false),
});
export type AdditionalCharge = z.infer<typeof additionalChargeSchema>;

/** A charge carried by a document. */
export const additionalChargeLine = z.object({
  charge: objectId,
  title: chargeTitle,
  amount: moneyAmount,
  taxRateInPercentage: percentage.default(0),
  allowNegative: z.boolean().default(false),
  remark: chargeRemark.default(""),
});
export type AdditionalChargeLine = z.infer<typeof additionalChargeLine>;

export const additionalChargeLineRead = z.object({
  charge: z.string().optional(),
  title: z.string(),
  amount: z.number(),
  taxRateInPercentage: z.number(),
  allowNegative: z.boolean().optional(),
  remark: z.string().optional(),
});
export type AdditionalChargeLineRead = z.infer<typeof additionalChargeLineRead>;

/** An associated party expense (commission) of an enquiry. */
export const commissionEntry = z.object({
  idOfCP: objectId,
  amount: moneyAmount,
  isPercentage: z.boolean(),
  percentageAmount: percentage,
  remarks: longText(),
});
export type CommissionEntry = z.infer<typeof commissionEntry>;

export const commissionEntryRead = z.object({
  _id: z.string().optional(),
  idOfCP: z.string().optional(),
  nameOfCP: z.string().nullable().optional(),
  amount: z.number().optional(),
  /** A percentage entry: `percentageAmount` is its basis and `amount` what it came to. */
  isPercentage: z.boolean().optional(),
  percentageAmount: z.number().optional(),
  remarks: z.string().optional(),
});
export type CommissionEntryRead = z.infer<typeof commissionEntryRead>;
