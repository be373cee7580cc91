import { z } from "zod";
import { quantityValue, time } from "../common";
import { listedFile, millisText, orderIdBody } from "./orders";
import { defineFileRequest, defineRequest } from "./serviceRequest";

const when = z.union([z.string(), z.number()]).nullish();
const maxPageSize = 100;
const pageLimit = z
  .number()
  .int()
  .min(1)
  .default(20)
  .transform((limit) => Math.min(limit, maxPageSize));
const objectIdText = z.string().max(64);
const personName = z.object({ name: z.string() });

/** The dispatch desk's filter of delivery and return entries, a page at a time. */
export const deliveryEntryListBody = z.object({
  page: z.number().int().min(1).default(1),
  limit: pageLimit,
  orderId: objectIdText.optional(),
  status: z.enum(["approved", "pending", "rejected"]).optional(),
  isReturn: z.boolean().optional(),
  customerId: objectIdText.optional(),
  cpId: objectIdText.optional(),
  productCodeId: objectIdText.optional(),
  productHeadId: objectIdText.optional(),
  startDate: millisText,
  endDate: millisText,
  startDeliveryDate: millisText,
  endDeliveryDate: millisText,
  startOrderDate: millisText,
  endOrderDate: millisText,
  sortBy: z.enum(["uploadDate", "deliveryDate", "orderDate"]).optional(),
  sort: z.enum(["asc", "desc"]).default("desc"),
});
export type DeliveryEntryListBody = z.infer<typeof deliveryEntryListBody>;

const place = z.object({ _id: z.string(), name: z.string() }).nullable();

/** A delivery or return entry as the desk and the order's history list it. */
export const deliveryEntryRow = z.object({
  _id: z.string(),
  orderId: z.string(),
  status: z.string(),
  isReturn: z.boolean(),
  idOfCustomer: z.string(),
  customerName: z.string(),
  cpName: z.string(),
  products: z.array(
    z.object({
      productId: z.string(),
      idOfProductCode: z.string(),
      productCodeName: z.string(),
      productHeadName: z.string(),
      description: z.string(),
      make: z.object({ _id: z.string(), name: z.string() }).nullable(),
      quantity: z.number(),
      pricePerUnit: z.number(),
      lineTotal: z.number(),
      fromGodown: place,
      fromRoom: place,
      fromRack: place,
      note: z.string(),
    }),
  ),
  deliveredBy: z.object({ _id: z.string(), name: z.string() }).nullable(),
  poDate: when,
  poNumber: z.string(),
  deliveryDate: when,
  createdAt: when,
});
export type DeliveryEntryRow = z.infer<typeof deliveryEntryRow>;

const pageOfRows = <Row extends z.ZodType>(row: Row) =>
  z.object({ docs: z.array(row), total: z.number(), pages: z.number(), page: z.number(), limit: z.number() });

export const deliveryEntryListRequest = defineRequest("/api/v1/inventory/delivery/view-approvals", {
  body: deliveryEntryListBody,
  reply: pageOfRows(deliveryEntryRow),
});

const searchText = z.string().max(100, { error: "search texts are at most 100 characters" }).optional();

export const deletedDeliveryLogListBody = z.object({
  page: z.number().int().min(1).default(1),
  limit: z.number().int().min(1).max(100).default(20),
  customer: searchText,
  cp: searchText,
  head: searchText,
  code: searchText,
});
export type DeletedDeliveryLogListBody = z.infer<typeof deletedDeliveryLogListBody>;

/** A removed delivery entry with who removed it, when and why, and the entry as it was. */
export const deletedDeliveryLogRow = z.object({
  _id: z.string(),
  deletedAt: when,
  deletedByName: z.string(),
  statusAtDeletion: z.string(),
  isReturn: z.boolean(),
  customerName: z.string(),
  cpName: z.string(),
  productCodeNames: z.array(z.string()),
  productHeadNames: z.array(z.string()),
  deletionSource: z.string(),
  // The entry as it was when removed; the log view reads only its identifier.
  enriched: z.looseObject({ _id: z.string().optional() }).nullable(),
});
export type DeletedDeliveryLogRow = z.infer<typeof deletedDeliveryLogRow>;

export const deliveryDeletedLogsRequest = defineRequest("/api/v1/inventory/delivery/deleted-logs", {
  body: deletedDeliveryLogListBody,
  reply: pageOfRows(deletedDeliveryLogRow),
});

/** A body naming one order line, and a make of it. */
export const orderLineBody = z.object({ orderProductId: z.string({ error: "orderProductId is required" }), makeId: z.string().min(1).nullish() });

const stockRack = z.object({ rackId: z.string(), rackName: z.string(), qty: z.number() });
const stockRoom = z.object({ roomId: z.string(), roomName: z.string(), totalQty: z.number(), racks: z.array(stockRack) });
/** A product's stock at each place it has been held, godown by godown (quantities may be negative). */
export const stockTree = z.array(z.object({ godownId: z.string(), godownName: z.string(), totalQty: z.number(), rooms: z.array(stockRoom) }));
export type StockTree = z.infer<typeof stockTree>;

export const deliveryStockByLocationRequest = defineRequest("/api/v1/inventory/delivery/stock-by-location", {
  body: orderLineBody,
  reply: stockTree,
});

const namedMake = z.object({ id: z.string(), name: z.string() });
export const deliveryMakeOptionsRequest = defineRequest("/api/v1/inventory/delivery/make-options", {
  body: orderLineBody,
  reply: z.object({ orderMakes: z.array(namedMake), headMakes: z.array(namedMake) }),
});

export const orderProductDetailsRequest = defineRequest("/api/v1/orders/product-details", {
  body: orderLineBody,
  reply: z.object({
    productHead: z.string(),
    productDescription: z.string(),
    HSNCode: z.union([z.string(), z.number()]).nullable(),
    make: z.array(z.string()),
  }),
});
export type OrderProductDetails = z.output<typeof orderProductDetailsRequest.reply>;

const id = (what: string) => z.string({ error: `${what} is required` }).min(1, `${what} is required`);
const text = (what: string) => z.string({ error: `${what} is required` }).max(200, `${what} may be at most 200 characters.`);

const deliveryEntryLine = z.object({
  productId: id("productId"),
  quantity: z
    .number({ error: "quantity must be a number" })
    .int("quantity must be a whole number")
    .min(1, "quantity must be at least 1")
    .pipe(quantityValue),
  fromGodownId: id("fromGodownId"),
  fromRoomId: id("fromRoomId"),
  fromRackId: id("fromRackId"),
  note: z.string().max(1000, "A note may be at most 1000 characters.").optional(),
  makeId: z.string().min(1).optional(),
});

/** A delivery or return entry as the form sends it. */
export const deliveryEntryBody = z.object({
  orderId: id("orderId"),
  deliveryDate: z.number({ error: "deliveryDate must be a time in milliseconds" }).pipe(time),
  products: z.array(deliveryEntryLine, { error: "products must be a list" }).min(1, "Select at least one product.").max(200),
  transportName: text("transportName").optional(),
  invoiceNumber: text("invoiceNumber").optional(),
});

/** The same entry sent as a form with its files: `products` as JSON text, the date as digits. */
const deliveryEntryFormFields = z.object({
  orderId: z.string(),
  deliveryDate: z.string(),
  products: z.string(),
  transportName: z.string().optional(),
  invoiceNumber: z.string().optional(),
});

const deliveryEntryPost = {
  body: z.union([deliveryEntryBody, deliveryEntryFormFields]),
  reply: z.object({ _id: z.string() }),
  sends: "json-or-form",
} as const;
export const deliveryGenerateRequest = defineRequest("/api/v1/inventory/delivery/generate", deliveryEntryPost);
export const deliveryGenerateReturnRequest = defineRequest("/api/v1/inventory/delivery/generate-return", deliveryEntryPost);

const deliveryIdBody = z.object({ deliveryId: z.string({ error: "deliveryId is required" }) });

export const deliveryApproveRequest = defineRequest("/api/v1/inventory/delivery/approve", { body: deliveryIdBody, reply: z.null() });
export const deliveryApproveReturnRequest = defineRequest("/api/v1/inventory/delivery/approve-return", { body: deliveryIdBody, reply: z.null() });
export const deliveryRejectRequest = defineRequest("/api/v1/inventory/delivery/reject", { body: deliveryIdBody, reply: z.null() });
/** One file of a delivery entry, or of its order's PO documents once the PO has arrived. */
export const deliveryAttachmentDownloadRequest = defineFileRequest("/api/v1/inventory/delivery/attachment/download", {
  body: deliveryIdBody.extend({ fileId: z.string({ error: "fileId is required" }), download: z.boolean().optional() }),
});

export const deliveryNoteStatuses = ["pending", "delivered", "approved", "linkPending", "linked"] as const;

/** A delivery note as its lists show it. */
export const deliveryNoteRow = z.object({
  _id: z.string(),
  challanNumber: z.string(),
  customerName: z.string(),
  contactPersonName: z.string(),
  productNames: z.array(z.string()),
  totalQuantity: z.number(),
  challanDate: when,
  createdByName: z.string(),
  status: z.string(),
});
export type DeliveryNoteRow = z.infer<typeof deliveryNoteRow>;

export const deliveryNoteListRequest = defineRequest("/api/v1/inventory/delivery-challan/list", {
  body: z.object({
    linkedOrderId: z
      .string()
      .regex(/^[0-9a-f]{24}$/, "must be a record id")
      .optional(),
    statuses: z.array(z.enum(deliveryNoteStatuses)).max(deliveryNoteStatuses.length).optional(),
    page: z.number().int().min(1).default(1),
    limit: z.number().int().min(1).max(100).default(20),
  }),
  reply: z.object({ docs: z.array(deliveryNoteRow), total: z.number() }),
});

/** The approved delivery notes of the order's customer that fit the order fully. */
export const deliveryNoteListAttachableRequest = defineRequest("/api/v1/inventory/delivery-challan/list-attachable-for-order", {
  body: orderIdBody,
  reply: z.object({ docs: z.array(deliveryNoteRow) }),
});

/** A page of a mail-send list with its filters; the texts are matched literally. */
export const mailSendListBody = z.object({
  page: z.number().int().min(1).default(1),
  limit: pageLimit,
  customerId: z.string().max(64, { error: "identifiers are at most 64 characters" }).optional(),
  cpId: z.string().max(64, { error: "identifiers are at most 64 characters" }).optional(),
  productHeadId: z.string().max(64, { error: "identifiers are at most 64 characters" }).optional(),
  productCodeId: z.string().max(64, { error: "identifiers are at most 64 characters" }).optional(),
  poNumber: z.string().max(100, { error: "poNumber is too long" }).optional(),
  enquiryNo: z.string().max(100, { error: "enquiryNo is too long" }).optional(),
});
export type MailSendListBody = z.infer<typeof mailSendListBody>;

const mailSendPage = <Row extends z.ZodType>(row: Row) => z.object({ docs: z.array(row), total: z.number(), page: z.number(), pages: z.number() });
const requiredId = (name: string) => z.string({ error: `${name} is required` }).min(1, { error: `${name} is required` });

/** One order awaiting its acknowledgment. */
export const acknowledgmentRow = z.object({
  _id: z.string(),
  customerName: z.string(),
  contactPerson: personName,
  enquiryNo: z.string(),
  poNumber: z.string(),
  poDate: when,
  orderDate: when,
  productNames: z.array(z.string()),
});
export type AcknowledgmentRow = z.infer<typeof acknowledgmentRow>;

export const acknowledgmentListRequest = defineRequest("/api/v1/orders/acknowledgment/list", {
  body: mailSendListBody,
  reply: mailSendPage(acknowledgmentRow),
});

const acknowledgmentOrderBody = z.object({ orderId: requiredId("orderId") });
export const acknowledgmentEnqueueRequest = defineRequest("/api/v1/orders/acknowledgment/enqueue", {
  body: acknowledgmentOrderBody.extend({ emailAccountId: requiredId("emailAccountId") }),
  reply: z.object({ queueId: z.string() }),
});
export const acknowledgmentIgnoreRequest = defineRequest("/api/v1/orders/acknowledgment/ignore", { body: acknowledgmentOrderBody, reply: z.null() });

const nullableText = z.string().nullish();

/** One line of a receipt: this delivery's quantity against the order's. */
const receiptProduct = z.object({
  productId: z.string(),
  externalDisplayHead: z.string(),
  productCodeName: z.string(),
  thisReceiptQty: z.number(),
  cumulativeDeliveredQty: z.number(),
  totalQty: z.number(),
  pendingQty: z.number(),
  unit: z.string(),
  hsn: z.union([z.string(), z.number()]).nullable(),
  description: z.string(),
});
export type ReceiptProduct = z.infer<typeof receiptProduct>;

/** One approved delivery awaiting its receipt. */
export const receiptRow = z.object({
  _id: z.string(),
  orderId: z.string(),
  customerName: z.string(),
  contactPerson: personName,
  poNumber: z.string(),
  poDate: when,
  deliveryDate: when,
  createdAt: when,
  deliveredBy: personName,
  approvedBy: personName,
  attachments: z.array(listedFile),
  poDocuments: z.array(listedFile),
  hasPoArrived: z.boolean(),
  products: z.array(receiptProduct),
});
export type ReceiptRow = z.infer<typeof receiptRow>;

export const receiptListRequest = defineRequest("/api/v1/inventory/delivery/send-receipt/list", {
  body: mailSendListBody,
  reply: mailSendPage(receiptRow),
});

/** Who a customer mail goes to: the customer's contact, a fixed address, or the sender's pick of both. */
export const customerMailRecipientSetting = z.object({
  mode: z.enum(["customer", "fixed", "hybrid"]),
  fixedEmail: z.string(),
  ccList: z.array(z.string()),
  bccList: z.array(z.string()),
});

export const receiptRecipientInfoRequest = defineRequest("/api/v1/inventory/delivery/send-receipt/recipient-info", {
  body: z.object({}),
  reply: customerMailRecipientSetting,
});

const receiptDeliveryBody = z.object({ deliveryId: requiredId("deliveryId") });
export const receiptEnqueueRequest = defineRequest("/api/v1/inventory/delivery/send-receipt/enqueue", {
  body: receiptDeliveryBody.extend({
    emailAccountId: requiredId("emailAccountId"),
    preferredRecipientType: z.enum(["fixed", "customer"], { error: "preferredRecipientType is fixed or customer" }).default("customer"),
  }),
  reply: z.object({ queueId: z.string() }),
});
export const receiptIgnoreRequest = defineRequest("/api/v1/inventory/delivery/send-receipt/ignore", { body: receiptDeliveryBody, reply: z.null() });

/** Which customer and supplier mails the firm sends by itself. */
export const automationFlagsRequest = defineRequest("/api/v1/firms/automation-flags", {
  body: z.object({}),
  reply: z.object({
    autoSendOrderAcknowledgment: z.boolean(),
    autoSendDeliveryReceiptOnApproval: z.boolean(),
    autoSendArrivalReceiptOnApproval: z.boolean(),
  }),
});
export type AutomationFlag = keyof z.output<typeof automationFlagsRequest.reply>;

/** The firm's rules on which uploads need a file. */
export const attachmentRequirementsRequest = defineRequest("/api/v1/firms/attachment-requirements", {
  body: z.object({}),
  reply: z.object({
    deliveryReceiptAttachmentRequired: z.boolean(),
    stockArrivalAttachmentRequired: z.boolean(),
    challanNumberMode: nullableText,
    sampleNumberMode: nullableText,
  }),
});
