import { z } from "zod";
import { additionalChargeLineRead, commissionEntryRead } from "../records/lines";
import { defineFileRequest, defineRequest } from "./serviceRequest";

const nullableText = z.string().nullish();
const when = z.union([z.string(), z.number()]).nullish();

/** A day bound of a filter: milliseconds, as a number or as digits. */
export const millisText = z.union([z.string().regex(/^-?\d{1,15}$/, { error: "dates are milliseconds" }), z.number().int()]).optional();

/** The orders list's filter. */
export const orderFilterSchema = z
  .object({
    customerId: z.string().optional(),
    cpId: z.string().optional(),
    poNumber: z.string().max(100, { error: "poNumber is too long" }).optional(),
    isDelivered: z.boolean().optional(),
    productCodeId: z.string().optional(),
    productHeadId: z.string().optional(),
    startPoDate: millisText,
    endPoDate: millisText,
    startEnquiryDate: millisText,
    endEnquiryDate: millisText,
    startConversionDate: millisText,
    endConversionDate: millisText,
  })
  .default({});

export type OrderFilter = z.infer<typeof orderFilterSchema>;

/** A body naming one sales order. */
export const orderIdBody = z.object({ orderId: z.string({ error: "orderId is required" }) });
/** A body naming one file of a sales order. */
export const orderFileBody = orderIdBody.extend({ fileId: z.string({ error: "fileId is required" }), download: z.boolean().optional() });

/** A stored file as the document lists give it. */
export const listedFile = z.object({
  _id: z.string(),
  filename: z.string(),
  mimeType: z.string().optional(),
  size: z.number().optional(),
  createdAt: z.string().optional(),
  uploadedByName: z.string().optional(),
});
export type ListedFile = z.infer<typeof listedFile>;

const maxOrderPageSize = 100;

/** One row of the orders list. */
export const orderListRow = z.object({
  _id: z.string(),
  idOfCustomer: z.string(),
  customerName: z.string(),
  idOfContactPerson: z.string(),
  cpName: z.string(),
  products: z.array(
    z.object({
      _id: z.string().optional(),
      idOfProductCode: z.string(),
      make: z.array(z.object({ _id: z.string(), name: z.string() })),
      productCodeName: z.string(),
      description: z.string(),
      quantity: z.number().optional(),
      pricePerUnit: z.number().optional(),
      unit: z.string(),
    }),
  ),
  deliveryData: z.array(z.object({ _id: z.string().optional(), deliveredQty: z.number() })),
  po: z.object({ poNumber: z.string(), poDate: when }),
  isDelivered: z.boolean(),
  enquiryNo: z.string(),
  dateOfEnquiry: when,
});
export type OrderListRow = z.infer<typeof orderListRow>;

/** Units of each listed product code, by its identifier. */
const unitsByCode = z.record(z.string(), z.number());

export const orderListRequest = defineRequest("/api/v1/orders/view", {
  body: z.object({
    index: z
      .object({ start: z.number().int().min(0), end: z.number().int().min(0) })
      .refine((index) => index.end >= index.start, "index.end comes after index.start"),
    filters: orderFilterSchema,
  }),
  reply: z.array(orderListRow),
  // The stock and the pending arrivals of the listed lines' codes.
  extras: z.object({ total: z.number(), stockData: unitsByCode, pendingArrivalData: unitsByCode }),
});

const customerRef = z.object({ _id: z.string(), customerName: z.string().nullish(), gstNumber: z.string().nullish() });
const contactRef = z.object({
  _id: z.string(),
  salutation: nullableText,
  firstName: nullableText,
  lastName: nullableText,
  email: nullableText,
  phoneNumber: nullableText,
  post: nullableText,
});
const named = z.object({ _id: z.string(), name: nullableText, shortform: nullableText });

/** A line of a sales order as the order's view reads it, with what has been delivered of it. */
export const salesOrderLine = z.looseObject({
  _id: z.string().optional(),
  idOfProductCode: named.extend({ hsnCode: z.union([z.number(), z.string()]).nullish() }).nullable(),
  unit: named.nullable(),
  make: z.array(z.object({ _id: z.string(), name: z.string() })),
  deliveredQty: z.number(),
  quantity: z.number().nullish(),
  pricePerUnit: z.number().nullish(),
  discountInPercentage: z.number().nullish(),
  taxRateInPercentage: z.number().nullish(),
  hsnCode: z.union([z.number(), z.string()]).nullish(),
  description: nullableText,
  /** The enquiry line this order line was converted from. */
  sourceEnquiryProductOid: nullableText,
});
export type SalesOrderLine = z.infer<typeof salesOrderLine>;

/** The acknowledgment mail's record; `status` is SUCCESS, FAILED, IGNORED or a queue state. */
export const acknowledgmentRecord = z.looseObject({
  status: nullableText,
  isIgnored: z.boolean().nullish(),
  byName: nullableText,
  at: when,
  sentAt: when,
});
export type AcknowledgmentRecord = z.infer<typeof acknowledgmentRecord>;

/** One sales order with its parties, lines and mail state filled in. */
export const salesOrderView = z.object({
  _id: z.string(),
  enquiryNo: z.string(),
  createdAt: when,
  isDelivered: z.boolean(),
  // The acknowledgment shows it as a chip when an order carries one; conversion sets none.
  currentStatus: z.string().optional(),
  universalNote: z.string(),
  idOfCustomer: customerRef.nullable(),
  idOfContactPerson: contactRef.nullable(),
  po: z.looseObject({
    hasPoArrived: z.boolean().nullish(),
    poNumber: nullableText,
    poDate: when,
    nameOfPoUploadedBy: z.string(),
    poDocumentIds: z.array(z.string()),
    poDocumentsCount: z.number(),
  }),
  enquiryId: z.string().nullable(),
  originalEnquiryId: z.string().nullable(),
  additionalCharges: z.array(
    additionalChargeLineRead.partial().extend({ _id: z.string().optional(), title: nullableText, amount: z.number().nullish() }),
  ),
  commisionList: z.array(commissionEntryRead),
  acknowledgmentSent: acknowledgmentRecord.nullable(),
  hasUniversalNote: z.boolean(),
  attachmentsCount: z.number(),
  products: z.array(salesOrderLine),
});
export type SalesOrderView = z.infer<typeof salesOrderView>;

export const orderViewOneRequest = defineRequest("/api/v1/orders/view-one", { body: orderIdBody, reply: salesOrderView });

export const orderSoftDeleteRequest = defineRequest("/api/v1/orders/soft-delete", { body: orderIdBody, reply: z.null() });

/** A deleted order with its parties and who deleted it. */
export const deletedOrder = z.object({
  _id: z.string(),
  idOfCustomer: customerRef.nullable(),
  idOfContactPerson: contactRef.omit({ post: true }).nullable(),
  po: z.object({ poNumber: z.string(), poDate: when }).nullable(),
  isDelivered: z.boolean(),
  enquiryNo: z.string(),
  createdAt: when,
  deletedAt: when,
  deletedBy: z.object({ firstName: z.string(), lastName: z.string(), username: z.string() }).nullable(),
});
export type DeletedOrder = z.infer<typeof deletedOrder>;

export const orderViewDeletedRequest = defineRequest("/api/v1/orders/view-deleted", {
  body: z.object({
    page: z.number().int().min(1).default(1),
    limit: z
      .number()
      .int()
      .min(1)
      .default(20)
      .transform((limit) => Math.min(limit, maxOrderPageSize)),
  }),
  reply: z.object({ docs: z.array(deletedOrder), total: z.number(), pages: z.number(), page: z.number(), limit: z.number() }),
});

export const orderViewDeletedOneRequest = defineRequest("/api/v1/orders/view-deleted-one", { body: orderIdBody, reply: deletedOrder });
export const orderRestoreRequest = defineRequest("/api/v1/orders/restore", { body: orderIdBody, reply: z.null() });
export const orderPermanentDeleteRequest = defineRequest("/api/v1/orders/permanent-delete", { body: orderIdBody, reply: z.null() });

export const orderConvertFromEnquiryRequest = defineRequest("/api/v1/orders/convert-from-enquiry", {
  body: z.object({ enquiryId: z.string() }),
  reply: z.object({ orderId: z.string() }),
});

/** The customer's purchase-order documents of an order. */
export const orderPoDocsInfoRequest = defineRequest("/api/v1/orders/po-docs/info", {
  body: orderIdBody,
  reply: z.object({ docs: z.array(listedFile) }),
});
export const orderPoDocsStreamRequest = defineFileRequest("/api/v1/orders/po-docs/stream", { body: orderFileBody });

const attachmentList = z.object({ attachments: z.array(listedFile) });

/** The files sent with the order's quotation, carried onto it at conversion (read-only). */
export const orderQuotationAttachmentsInfoRequest = defineRequest("/api/v1/orders/attachments/info", { body: orderIdBody, reply: attachmentList });
export const orderQuotationAttachmentsStreamRequest = defineFileRequest("/api/v1/orders/attachments/stream", { body: orderFileBody });

/** The files attached to the order itself after conversion. */
export const orderAdditionalAttachmentsInfoRequest = defineRequest("/api/v1/orders/additional-attachments/info", {
  body: orderIdBody,
  reply: attachmentList,
});
export const orderAdditionalAttachmentsStreamRequest = defineFileRequest("/api/v1/orders/additional-attachments/stream", { body: orderFileBody });
export const orderAdditionalAttachmentsAddRequest = defineRequest("/api/v1/orders/additional-attachments/add", {
  body: z.object({ id: z.string() }),
  reply: attachmentList,
  sends: "form",
});
export const orderAdditionalAttachmentsRemoveRequest = defineRequest("/api/v1/orders/additional-attachments/remove", {
  body: z.object({ id: z.string(), fileId: z.string() }),
  reply: z.null(),
});

/** The enquiry's note as carried onto the order (read-only), and the order's own. */
export const orderNote = z.object({
  carriedHtml: z.string(),
  carriedAttachments: z.array(listedFile),
  html: z.string(),
  attachments: z.array(listedFile),
});
export type OrderNoteRead = z.infer<typeof orderNote>;

export const orderNoteGetRequest = defineRequest("/api/v1/orders/notes/get", { body: orderIdBody, reply: z.object({ note: orderNote }) });
export const orderNoteDownloadRequest = defineFileRequest("/api/v1/orders/notes/download", { body: orderFileBody });
/** The order's own note: its HTML, `removeFileIds` as JSON text when files are dropped, and new `files`. */
export const orderNoteSaveRequest = defineRequest("/api/v1/orders/notes/save", {
  body: z.object({ orderId: z.string(), html: z.string(), removeFileIds: z.string().optional() }),
  reply: z.null(),
  sends: "form",
});
