import { z } from "zod";
import {
  atMost,
  dateText,
  dateValue,
  hsnCodeNumber,
  idListDefaultEmpty,
  longText,
  moneyAmount,
  nameText,
  percentage,
  quantityValue,
  textLimits,
  time,
} from "../common";
import { objectId } from "../objectId";
import { quotationColumnConfig } from "./enquiryRecords";
import { chargeRemark, chargeTitle } from "./lines";

export const purchaseOrderColumnConfig = quotationColumnConfig.extend({
  showGrandTotal: z.boolean().optional(),
});
export type PurchaseOrderColumnConfig = z.infer<typeof purchaseOrderColumnConfig>;

export const purchaseOrderDraftSchema = z.object({
  purchaseOrderId: objectId,
  terms: longText().nullable().optional(),
  subject: nameText().nullable().optional(),
  updatedBy: objectId.optional(),
  columnConfig: purchaseOrderColumnConfig.optional(),
});
export type PurchaseOrderDraft = z.infer<typeof purchaseOrderDraftSchema>;

export const purchaseOrderEditLogSchema = z.object({
  purchaseOrderId: objectId,
  version: z.number(),
  oldSnapshot: z.unknown(),
  newSnapshot: z.unknown(),
  updatedBy: objectId.optional(),
  updatedAt: time,
});
export type PurchaseOrderEditLog = z.infer<typeof purchaseOrderEditLogSchema>;

/** Universal note of a purchase order; the frozen part is what the supplier was sent. */
export const purchaseOrderNoteSchema = z.object({
  purchaseOrderId: objectId,
  html: longText().default(""),
  fileIds: idListDefaultEmpty,
  frozenHtml: longText().default(""),
  frozenFileIds: idListDefaultEmpty,
  frozenAt: dateValue.nullable().default(null),
  frozenBy: objectId.nullable().default(null),
  updatedBy: objectId.optional(),
});
export type PurchaseOrderNote = z.infer<typeof purchaseOrderNoteSchema>;

export const purchaseOrderStatuses = ["draft", "sent", "partiallyArrived", "arrived", "cancelled"] as const;
export type PurchaseOrderStatus = (typeof purchaseOrderStatuses)[number];

const readText = z.string().nullable().optional();
/** A reference read either as its identifier or as the populated record. */
const referenceRead = z.union([z.string(), z.looseObject({ _id: z.string() })]);

/** Where a line came from: the enquiry or sales order line it was ordered for. */
const sourceLinks = {
  sourceEnquiryId: readText,
  sourceEnquiryProductOid: readText,
  sourceOrderId: readText,
  sourceOrderProductOid: readText,
};

/** A line of `purchase-order/view-one`; the head may arrive as `idOfProductHead`, `productHead` or `head`. */
export const purchaseOrderLineRead = z.looseObject({
  _id: z.string().optional(),
  idOfProductHead: readText,
  productHead: readText,
  head: readText,
  nameOfProductHead: readText,
  idOfProductCode: z.string(),
  nameOfProductCode: readText,
  make: z.array(referenceRead).default(() => []),
  makeDetails: z.array(z.looseObject({ name: z.string().nullable().optional() })).optional(),
  unit: readText,
  nameOfUnit: readText,
  shortformOfUnit: readText,
  quantity: z.number(),
  pricePerUnit: z.number(),
  hsnCode: z.union([z.number(), z.string()]).nullable().optional(),
  discountInPercentage: z.number().default(0),
  taxRateInPercentage: z.number().default(0),
  /** HTML. */
  description: z.string().default(""),
  ...sourceLinks,
});
export type PurchaseOrderLineRead = z.infer<typeof purchaseOrderLineRead>;

export const purchaseOrderChargeRead = z.looseObject({
  charge: referenceRead.optional(),
  title: z.string().optional(),
  amount: z.number(),
  taxRateInPercentage: z.number().default(0),
  remark: z.string().optional(),
});
export type PurchaseOrderChargeRead = z.infer<typeof purchaseOrderChargeRead>;

/** A purchase order as `purchase-order/view-one` answers it; the stand-in stores its orders in this shape. */
export const purchaseOrderRead = z.looseObject({
  _id: z.string(),
  idOfSupplier: z.string(),
  nameOfSupplier: readText,
  supplierDetails: z
    .looseObject({
      address: z
        .looseObject({ plotNo: readText, street: readText, city: readText, state: readText, country: readText, postalCode: readText })
        .optional(),
      gstNumber: readText,
    })
    .optional(),
  idOfSupplierContactPerson: readText,
  nameOfSupplierContactPerson: readText,
  supplierCpDetails: z.looseObject({ email: readText, phoneNumber: readText, post: readText }).optional(),
  dateOfPo: time,
  poNumber: z.string(),
  /** How often the order was numbered for sending; above 1 it shows as "Rev <n>". */
  poNumberData: z.looseObject({ revision: z.number().int().min(0) }),
  supplierQuotationNo: readText,
  offerDate: time.nullable().optional(),
  products: z.array(purchaseOrderLineRead),
  additionalCharges: z.array(purchaseOrderChargeRead).default(() => []),
  universalNote: z.string().default(""),
  currentStatus: z.enum(purchaseOrderStatuses),
  /** Raised by every saved edit; edit history exists above 1. */
  currentVersion: z.number().int().min(1),
  attachments: z.array(z.string()).default(() => []),
  sentAt: time.nullable().optional(),
  createdAt: dateText.optional(),
  nameOfCreatedBy: readText,
  sourcingEventId: readText,
  vendorInvitationId: readText,
});
export type PurchaseOrderRead = z.infer<typeof purchaseOrderRead>;

const linkId = objectId.nullable().optional();

/** A line as add, update and append send it: numbers as numbers, the description as HTML, no product head. */
export const purchaseOrderSaveLine = z.object({
  /** A line loaded from the order keeps its identifier. */
  _id: objectId.optional(),
  idOfProductCode: objectId,
  make: z.array(objectId),
  unit: objectId,
  quantity: quantityValue.positive({ error: "Quantity must be > 0." }),
  pricePerUnit: moneyAmount.min(0),
  hsnCode: hsnCodeNumber,
  discountInPercentage: percentage,
  taxRateInPercentage: percentage,
  /** HTML. */
  description: longText(),
  sourceEnquiryId: linkId,
  sourceEnquiryProductOid: linkId,
  sourceOrderId: linkId,
  sourceOrderProductOid: linkId,
});
export type PurchaseOrderSaveLine = z.infer<typeof purchaseOrderSaveLine>;

const trimmedUpTo = (max: number) => z.string().trim().max(max, atMost(max));

/** The header fields add, update and append send. */
export const purchaseOrderSaveHeader = z.object({
  idOfSupplier: objectId,
  idOfSupplierContactPerson: objectId,
  dateOfPo: time,
  /** Empty in automatic numbering: the service numbers the order when it is sent. */
  poNumber: trimmedUpTo(textLimits.short).default(""),
  supplierQuotationNo: trimmedUpTo(textLimits.name).default(""),
  offerDate: time.nullable(),
});

/** `purchase-order/add` and the new state of `purchase-order/update` (which adds `_id`). */
export const purchaseOrderSaveBody = purchaseOrderSaveHeader.extend({
  products: z.array(purchaseOrderSaveLine).min(1, { error: "Add at least one product" }),
  sourcingEventId: linkId,
  vendorInvitationId: linkId,
});
export type PurchaseOrderSaveBody = z.infer<typeof purchaseOrderSaveBody>;

export const purchaseOrderUpdateBody = purchaseOrderSaveBody.extend({ _id: objectId });

/**
 * A draft's charge as an append sends it back: as it was read, with its title, its tax and rows
 * that name no charge, so appending lines never changes what the charges add up to. It is held
 * to a charge line's limits and keeps no other key; a populated charge type is kept as its id.
 */
export const purchaseOrderAppendCharge = z.object({
  charge: z.union([objectId, z.looseObject({ _id: objectId }).transform((type) => type._id)]).optional(),
  title: chargeTitle.optional(),
  amount: moneyAmount,
  taxRateInPercentage: percentage.default(0),
  allowNegative: z.boolean().optional(),
  remark: chargeRemark.optional(),
});

/** `purchase-order/append-from-rfq`: the draft's whole new line list with its charges and note sent back unchanged. */
export const purchaseOrderAppendBody = purchaseOrderUpdateBody.extend({
  additionalCharges: z.array(purchaseOrderAppendCharge).default(() => []),
  universalNote: longText().default(""),
});
