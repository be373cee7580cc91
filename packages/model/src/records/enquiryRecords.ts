import { z } from "zod";
import { attachmentEntry, dateText, idListDefaultEmpty, longText, nameText, shortText, time } from "../common";
import { objectId } from "../objectId";
import {
  additionalChargeLine,
  additionalChargeLineRead,
  commissionEntry,
  commissionEntryRead,
  blankableObjectId,
  enquiryDraftFormProductLine,
  enquiryDraftProductLine,
  enquiryFormProductLine,
  enquiryProductLine,
  enquiryProductLineRead,
} from "./lines";
import { contactPersonRead, customerRead } from "./masterRecords";

export const enquiryModes = ["Mail", "Whatsapp", "Verbal", "Portal", "Other"] as const;
export const enquiryStatuses = ["pending", "submitted", "regret", "lost", "poArrived"] as const;

/** A quotation number: its base and revision, and the text it was issued as (kept when the firm's format changes later). */
export const quotationNumber = z.object({ base: z.number(), revision: z.number(), text: z.string().optional() });

export const enquirySchema = z.object({
  idOfCustomer: objectId,
  idOfContactPerson: objectId,
  idOfEnquiryFolder: objectId.optional(),
  products: z.array(enquiryProductLine),
  createdBy: objectId,
  updatedBy: objectId.optional(),
  modeOfEnquiry: z.enum(enquiryModes),
  offerNo: z.number().optional(),
  quotationNo: quotationNumber.optional(),
  offerlogs: z.array(z.object({ offerSendDate: time, by: objectId })).optional(),
  dateOfEnquiry: time,
  currentStatus: z.enum(enquiryStatuses),
  enquiryNo: shortText().default(""),
  universalNote: longText().optional(),
  currentVersion: z.number(),
  commisionList: z.array(commissionEntry).optional(),
  po: z
    .object({
      hasPoArrived: z.boolean(),
      poNumber: shortText().optional(),
      poDate: time.optional(),
      poDocuments: z.array(objectId).optional(),
      poUploadedBy: objectId.optional(),
      poUpdatedAt: time.optional(),
    })
    .optional(),
  additionalCharges: z.array(additionalChargeLine).default(() => []),
  attachments: idListDefaultEmpty,
  isQueued: z.boolean().default(false),
  queuedBy: objectId.optional(),
  queuedAt: time.optional(),
});
export type Enquiry = z.infer<typeof enquirySchema>;

/**
 * The enquiry as its forms send it (add, and the new state of an edit): what the user chose.
 * The service keeps the lifecycle, numbering and bookkeeping fields itself.
 */
export const enquiryFormSchema = enquirySchema
  .pick({ idOfCustomer: true, idOfContactPerson: true, dateOfEnquiry: true, enquiryNo: true, modeOfEnquiry: true, attachments: true })
  .extend({ idOfEnquiryFolder: blankableObjectId, products: z.array(enquiryFormProductLine) });
export type EnquiryForm = z.infer<typeof enquiryFormSchema>;

/** `records/enquiry/edit`: `newEnquiryData` is the whole new state of the enquiry. */
export const enquiryEditRequest = z.object({ _id: objectId, newEnquiryData: enquiryFormSchema });

/** `records/enquiry/copy`: `ref` "order" copies a sales order, anything else an enquiry. */
export const enquiryCopyRequest = z.object({ _id: objectId, ref: z.string().optional() });

/** What `records/enquiry/view` returns with populated fields. */
export const enquiryRead = z.object({
  _id: z.string(),
  idOfCustomer: z.string().optional(),
  nameOfCustomer: z.string().optional(),
  customerDetails: customerRead.optional(),
  idOfContactPerson: z.string().optional(),
  nameOfContactPerson: z.string().optional(),
  cpDetails: contactPersonRead.optional(),
  products: z.array(enquiryProductLineRead).optional(),
  additionalCharges: z.array(additionalChargeLineRead).optional(),
  idOfEnquiryFolder: z.string().optional(),
  nameOfEnquiryFolder: z.string().optional(),
  colorOfEnquiryFolder: z.string().optional(),
  createdBy: z.string().optional(),
  nameOfCreatedBy: z.string().optional(),
  updatedBy: z.string().optional(),
  offerNo: z.number().optional(),
  dateOfEnquiry: time.optional(),
  offerDate: time.optional(),
  orderDate: time.optional(),
  currentStatus: z.enum(enquiryStatuses).optional(),
  enquiryNo: z.string().optional(),
  currentVersion: z.number().optional(),
  modeOfEnquiry: z.enum(enquiryModes).optional(),
  quotationNo: quotationNumber.nullable().optional(),
  quotationNoShort: z.string().nullable().optional(),
  offerlogs: z.array(z.object({ offerSendDate: time, by: z.string() })).optional(),
  commisionList: z.array(commissionEntryRead).optional(),
  po: z
    .object({
      hasPoArrived: z.boolean().optional(),
      poNumber: z.string().optional(),
      poDate: time.optional(),
      poDocuments: z.array(z.union([z.string(), attachmentEntry])).optional(),
      poUploadedBy: z.string().optional(),
      nameOfPoUploadedBy: z.string().optional(),
      poUpdatedAt: time.optional(),
    })
    .optional(),
  universalNote: z.string().optional(),
  quotationDraft: z
    .object({
      terms: z.string().nullable().optional(),
      subject: z.string().nullable().optional(),
      columnConfig: z.record(z.string(), z.unknown()).nullable().optional(),
    })
    .nullable()
    .optional(),
  attachments: z.array(attachmentEntry).optional(),
  isQueued: z.boolean().optional(),
  queuedBy: z.string().optional(),
  queuedAt: time.optional(),
  createdAt: dateText.optional(),
  updatedAt: dateText.optional(),
});
export type EnquiryRead = z.infer<typeof enquiryRead>;

/** An enquiry not yet saved. */
export const enquiryDraftSchema = z.object({
  idOfCustomer: objectId.optional(),
  idOfContactPerson: objectId.optional(),
  idOfEnquiryFolder: objectId.optional(),
  products: z.array(enquiryDraftProductLine).default(() => []),
  dateOfEnquiry: time.optional(),
  modeOfEnquiry: shortText().optional(),
  enquiryNo: shortText().optional(),
  universalNote: longText().optional(),
  attachments: idListDefaultEmpty,
  createdBy: objectId,
  updatedBy: objectId,
});
export type EnquiryDraft = z.infer<typeof enquiryDraftSchema>;

/** `records/enquiry-draft/update`: the draft's form values as they stand, empty pickers included. */
export const enquiryDraftUpdateRequest = enquiryDraftSchema.omit({ createdBy: true, updatedBy: true }).extend({
  _id: objectId,
  idOfCustomer: blankableObjectId,
  idOfContactPerson: blankableObjectId,
  idOfEnquiryFolder: blankableObjectId,
  dateOfEnquiry: z.preprocess((value) => (value === null ? undefined : value), time.optional()),
  products: z.array(enquiryDraftFormProductLine).default(() => []),
});

/** Which columns the quotation PDF shows. */
export const quotationColumnConfig = z.object({
  srNo: z.boolean().optional(),
  qty: z.boolean().optional(),
  unitPrice: z.boolean().optional(),
  discount: z.boolean().optional(),
  rate: z.boolean().optional(),
  amount: z.boolean().optional(),
  total: z.boolean().optional(),
  tax: z.boolean().optional(),
  showGrandTotal: z.boolean().optional(),
});
export type QuotationColumnConfig = z.infer<typeof quotationColumnConfig>;

export const quotationDraftSchema = z.object({
  enquiryId: objectId,
  terms: longText().nullable().optional(),
  subject: nameText().nullable().optional(),
  columnConfig: quotationColumnConfig.optional(),
  updatedBy: objectId.optional(),
});
export type QuotationDraft = z.infer<typeof quotationDraftSchema>;

export const enquiryEditLogSchema = z.object({
  enquiryId: objectId,
  version: z.number(),
  newSnapshot: z.unknown(),
  oldSnapshot: z.unknown(),
  updatedBy: objectId.optional(),
  updatedAt: time,
});
export type EnquiryEditLog = z.infer<typeof enquiryEditLogSchema>;

export const enquiryNoteSchema = z.object({
  enquiryId: objectId,
  html: longText().default(""),
  fileIds: idListDefaultEmpty,
  updatedBy: objectId.optional(),
});
export type EnquiryNote = z.infer<typeof enquiryNoteSchema>;

/** Universal note of a sales order: the note carried from the enquiry (read-only) and the order's own. */
export const orderNoteSchema = z.object({
  orderId: objectId,
  carriedHtml: longText().default(""),
  carriedFileIds: idListDefaultEmpty,
  html: longText().default(""),
  fileIds: idListDefaultEmpty,
  updatedBy: objectId.optional(),
});
export type OrderNote = z.infer<typeof orderNoteSchema>;
