import { z } from "zod";
import {
  atMost,
  dateText,
  email,
  emailOrEmpty,
  idListDefaultEmpty,
  longText,
  nameText,
  partyAddress,
  requiredText,
  salutation,
  shortText,
  textLimits,
} from "../common";
import { objectId } from "../objectId";

export const customerSchema = z.object({
  customerName: nameText(),
  address: partyAddress.optional(),
  gstNumber: shortText(),
  defaultQuotationTerms: longText(),
  defaultInvoiceTerms: longText(),
});
export type Customer = z.infer<typeof customerSchema>;

/** `customerDetails` of read forms; unknown keys pass through. */
export const customerRead = z.looseObject({
  _id: z.string().optional(),
  customerName: z.string().optional(),
  address: partyAddress.optional(),
  gstNumber: z.string().optional(),
  defaultQuotationTerms: z.string().optional(),
  defaultInvoiceTerms: z.string().optional(),
  createdAt: dateText.optional(),
  updatedAt: dateText.optional(),
});
export type CustomerRead = z.infer<typeof customerRead>;

export const contactPersonSchema = z.object({
  salutation,
  firstName: nameText(),
  lastName: nameText(),
  email: email(),
  phoneNumber: shortText().optional(),
  secondaryEmail: emailOrEmpty.default(""),
  secondaryPhoneNumber: shortText().default(""),
  company: objectId,
  post: nameText(),
});
export type ContactPerson = z.infer<typeof contactPersonSchema>;

/** `cpDetails` of read forms; unknown keys pass through. */
export const contactPersonRead = z.looseObject({
  _id: z.string().optional(),
  firstName: z.string().optional(),
  lastName: z.string().optional(),
  email: z.string().optional(),
  phoneNumber: z.string().optional(),
  company: z.string().optional(),
  post: z.string().optional(),
  createdAt: dateText.optional(),
  updatedAt: dateText.optional(),
});
export type ContactPersonRead = z.infer<typeof contactPersonRead>;

export const supplierSchema = z.object({
  name: requiredText("Supplier name is required"),
  makes: z.array(z.string()),
  productCategory: z.array(z.string()),
  address: partyAddress.optional(),
  gstNumber: requiredText("GST number is required", textLimits.short),
  defaultPOTerms: longText().optional(),
});
export type Supplier = z.infer<typeof supplierSchema>;

/** A supplier as its edit form sends it: an existing supplier may lack a GST number, held to the same length. */
export const editedSupplierSchema = supplierSchema.extend({
  gstNumber: z.string().trim().max(textLimits.short, atMost(textLimits.short)).default(""),
});

/** A supplier as the service reads it back; unknown keys pass through. */
export const supplierRead = z.looseObject({
  _id: z.string().optional(),
  name: z.string().optional(),
  makes: z.array(z.string()).optional(),
  productCategory: z.array(z.string()).optional(),
  address: partyAddress.optional(),
  gstNumber: z.string().optional(),
  defaultPOTerms: z.string().optional(),
  createdAt: dateText.optional(),
  updatedAt: dateText.optional(),
});
export type SupplierRead = z.infer<typeof supplierRead>;

export const supplierContactPersonSchema = z.object({
  salutation,
  name: requiredText("Name is required"),
  email: email("Invalid email address"),
  phoneNumber: shortText().default(""),
  secondaryEmail: emailOrEmpty.default(""),
  secondaryPhoneNumber: shortText().default(""),
  post: nameText().default(""),
  supplier: objectId,
});
export type SupplierContactPerson = z.infer<typeof supplierContactPersonSchema>;

/** A supplier's contact person as the service reads it back; unknown keys pass through. */
export const supplierContactPersonRead = z.looseObject({
  _id: z.string().optional(),
  salutation: z.string().optional(),
  name: z.string().optional(),
  email: z.string().optional(),
  phoneNumber: z.string().optional(),
  secondaryEmail: z.string().optional(),
  secondaryPhoneNumber: z.string().optional(),
  post: z.string().optional(),
  supplier: z.string().optional(),
  createdAt: dateText.optional(),
  updatedAt: dateText.optional(),
});
export type SupplierContactPersonRead = z.infer<typeof supplierContactPersonRead>;

/** Product head record; the master-records forms extend it. */
export const productHeadSchema = z.object({
  name: nameText(),
  externalDisplayHead: nameText().default(""),
  allowedUnit: z.array(z.string()),
  allowedMakes: z.array(z.string()).default(() => []),
  defaultDescription: longText(),
  defaultHSNcode: z.number(),
  isHSNcodeSameForAllCodes: z.boolean(),
  defaultTaxRate: z.number(),
  isTaxRateSameForAllCodes: z.boolean(),
  attachments: idListDefaultEmpty,
});
export type ProductHead = z.infer<typeof productHeadSchema>;

/** Product code record; the master-records forms extend it. */
export const productCodeSchema = z.object({
  name: nameText(),
  allowedUnit: z.array(objectId),
  attachments: z.array(objectId),
  defaultDescription: longText(),
  hsnCode: z.number(),
  defaultTaxRate: z.number(),
  isTaxRateSameAlways: z.boolean(),
  isHsnSameAlways: z.boolean(),
  head: objectId,
});
export type ProductCode = z.infer<typeof productCodeSchema>;

export const makeSchema = z.object({
  name: requiredText(),
  productCodes: z.array(objectId),
  attachments: idListDefaultEmpty,
});
export type Make = z.infer<typeof makeSchema>;

export const productUnitSchema = z.object({
  name: nameText(),
  shortform: shortText(),
});
export type ProductUnit = z.infer<typeof productUnitSchema>;

export const enquiryFolderSchema = z.object({
  name: nameText(),
  description: longText(),
  color: shortText(),
  createdBy: objectId,
});
export type EnquiryFolder = z.infer<typeof enquiryFolderSchema>;
