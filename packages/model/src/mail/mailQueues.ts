import { z } from "zod";
import { idListDefaultEmpty, longText, mailAddressText, nameText, time } from "../common";
import { objectId } from "../objectId";

export const mailQueueStatuses = ["QUEUED", "PROCESSING", "SUCCESS", "FAILED"] as const;
export type MailQueueStatus = (typeof mailQueueStatuses)[number];

const nullableText = z.string().nullable().optional();
const nullableId = objectId.nullable().optional();
const addressList = z.array(mailAddressText()).default(() => []);

/** Fields every mail queue entry carries. */
const mailQueueEntryBase = z.object({
  emailAccountId: objectId,
  to: addressList,
  cc: addressList,
  bcc: addressList,
  subject: nameText(),
  /** HTML. */
  body: longText(),
  queuedBy: objectId,
  approvedBy: objectId,
  queuedAt: time,
  approvedAt: time,
  status: z.enum(mailQueueStatuses),
  currentAttempt: z.number().default(0),
  lastError: nullableText,
  sentAt: time.nullable().optional(),
  /** Identifiers of the sent message, used to thread follow-ups. */
  messageId: nullableText,
  messageIdHeader: nullableText,
  gmailThreadId: nullableText,
});

export const quotationQueueSchema = mailQueueEntryBase.extend({
  enquiryId: objectId,
  pdfFileId: nullableId,
  attachments: idListDefaultEmpty,
  sendType: z.enum(["quotation", "followup"]).default("quotation"),
  /** The first mail a follow-up threads with. */
  parentQueueId: nullableId,
  quotationNoString: nullableText,
});
export type QuotationQueueEntry = z.infer<typeof quotationQueueSchema>;

export const deliveryReceiptQueueSchema = mailQueueEntryBase.extend({
  deliveryId: objectId,
  orderId: objectId,
  attachments: idListDefaultEmpty,
  poAttachments: idListDefaultEmpty,
  attachDeliveryAttachments: z.boolean().default(false),
  sendPoCopy: z.boolean().default(false),
  sendType: z.enum(["deliveryReceipt"]).default("deliveryReceipt"),
});
export type DeliveryReceiptQueueEntry = z.infer<typeof deliveryReceiptQueueSchema>;

export const arrivalReceiptQueueSchema = mailQueueEntryBase.extend({
  arrivalId: objectId,
  purchaseOrderId: nullableId,
  attachments: idListDefaultEmpty,
  poAttachments: idListDefaultEmpty,
  attachInvoiceDocuments: z.boolean().default(false),
  sendPoCopy: z.boolean().default(false),
  sendType: z.enum(["arrivalReceipt"]).default("arrivalReceipt"),
});
export type ArrivalReceiptQueueEntry = z.infer<typeof arrivalReceiptQueueSchema>;

export const orderAcknowledgmentQueueSchema = mailQueueEntryBase.extend({
  orderId: objectId,
  poAttachments: idListDefaultEmpty,
  sendPoCopy: z.boolean().default(false),
  sendType: z.enum(["orderAcknowledgment"]).default("orderAcknowledgment"),
});
export type OrderAcknowledgmentQueueEntry = z.infer<typeof orderAcknowledgmentQueueSchema>;

export const vendorDispatchQueueSchema = mailQueueEntryBase.extend({
  eventId: objectId,
  vendorInvitationId: objectId,
  attachments: idListDefaultEmpty,
  pdfFileId: nullableId,
  sendType: z.enum(["invitation", "followup"]).default("invitation"),
  parentQueueId: nullableId,
  eventNoString: nullableText,
});
export type VendorDispatchQueueEntry = z.infer<typeof vendorDispatchQueueSchema>;

export const purchaseOrderQueueSchema = mailQueueEntryBase.extend({
  purchaseOrderId: objectId,
  pdfFileId: nullableId,
  attachments: idListDefaultEmpty,
  sendType: z.enum(["po", "poFollowup"]).default("po"),
  parentQueueId: nullableId,
  poNoString: nullableText,
});
export type PurchaseOrderQueueEntry = z.infer<typeof purchaseOrderQueueSchema>;

/** The six queues by record type name. */
export const mailQueueSchemas = {
  QuotationQueue: quotationQueueSchema,
  DeliveryReceiptQueue: deliveryReceiptQueueSchema,
  ArrivalReceiptQueue: arrivalReceiptQueueSchema,
  OrderAcknowledgmentQueue: orderAcknowledgmentQueueSchema,
  VendorDispatchQueue: vendorDispatchQueueSchema,
  PurchaseOrderQueue: purchaseOrderQueueSchema,
} as const;
export type MailQueueName = keyof typeof mailQueueSchemas;
