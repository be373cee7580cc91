import { z } from "zod";
import { resolveSendingAccountsRequest } from "../mail/mailPolicy";
import { mailQueueStatuses } from "../mail/mailQueues";
import {
  quotationApproveAndSendRequest,
  quotationDraftSaveRequest,
  quotationPreviewRequest,
  quotationQueueRequest,
} from "../records/quotationSendRequests";
import { defineFileRequest, defineRequest } from "./serviceRequest";

const when = z.union([z.string(), z.number()]).nullish();

/** An account a sender may use, as the firm's policy offers it. */
export const sendingAccount = z.object({
  _id: z.string(),
  emailAddress: z.string(),
  provider: z.string(),
  fromName: z.string(),
  isValid: z.boolean(),
  ownerType: z.enum(["firm", "user"]),
});

/** The accounts the firm's policy lets this user send from for a use case. */
export const emailResolveRequest = defineRequest("/api/v1/email/resolve", { body: resolveSendingAccountsRequest, reply: z.array(sendingAccount) });

/** The firm's quotation recipients and mail subject template. */
export const quotationRecipientInfo = z.object({
  mode: z.enum(["customer", "fixed", "hybrid"]),
  fixedEmail: z.string(),
  ccList: z.array(z.string()),
  bccList: z.array(z.string()),
  emailSubjectFixedText: z.string(),
});
export type QuotationRecipientInfo = z.infer<typeof quotationRecipientInfo>;

export const quotationRecipientInfoRequest = defineRequest("/api/v1/records/quotation-personalisation/recipient-info", {
  body: z.object({}),
  reply: quotationRecipientInfo,
});

/** The user's saved quotation column defaults, null when none are saved. */
export const quotationColumnDefaultsGetRequest = defineRequest("/api/v1/users/personal-settings/quotation-columns/get", {
  body: z.object({}),
  reply: z.object({ quotationColumnDefaults: z.record(z.string(), z.unknown()).nullable() }),
});

export const quotationTermsDraftSaveRequest = defineRequest("/api/v1/records/enquiry/save-quotation-terms-draft", {
  body: quotationDraftSaveRequest,
  reply: z.null(),
});

/** The quotation's PDF under the number the next send would take; the proposed mail subject comes in the header `x-email-subject`. */
export const quotationPreviewGenerateRequest = defineFileRequest("/api/v1/records/enquiry/generate-quotation-preview", {
  body: quotationPreviewRequest,
});

/** Queues the quotation for a senior user's approval, keeping the preparer's subject, terms and columns. */
export const quotationEnqueueRequest = defineRequest("/api/v1/records/enquiry/queue", { body: quotationQueueRequest, reply: z.null() });

export const quotationQueueApproveAndSendRequest = defineRequest("/api/v1/records/quotation-queue/approve-and-send", {
  body: quotationApproveAndSendRequest,
  reply: z.object({ quotationNo: z.string() }),
});

/** One file of a quotation queue item: its PDF or one of its attachments. */
export const quotationQueueFileDownloadRequest = defineFileRequest("/api/v1/records/quotation-queue/download-file", {
  body: z.object({
    queueId: z.string({ error: "queueId is required" }),
    fileId: z.string({ error: "fileId is required" }),
    download: z.boolean().default(false),
  }),
});

/** Who queued or approved a mail. */
export const queueUser = z.object({ _id: z.string(), firstName: z.string(), lastName: z.string(), username: z.string() }).nullable();
/** A file a queued mail carries. */
export const queueFile = z.object({ _id: z.string(), filename: z.string(), size: z.number().nullable(), mimeType: z.string() });

/** A queued mail (of any queue) with its users, sending account and files; never its body. */
export const queuedMail = z.object({
  _id: z.string(),
  status: z.enum(mailQueueStatuses),
  sentAt: z.number().nullable(),
  approvedAt: z.number().nullable(),
  queuedAt: z.number().nullable(),
  queuedBy: queueUser,
  approvedBy: queueUser,
  currentAttempt: z.number(),
  emailAccountId: z.object({ _id: z.string(), emailAddress: z.string() }).nullable(),
  subject: z.string(),
  to: z.array(z.string()),
  cc: z.array(z.string()),
  lastError: z.string().nullable(),
  pdfFileId: queueFile.nullable(),
  attachments: z.array(queueFile),
});

/** A quotation or follow-up mail of an enquiry. */
export const quotationQueueItem = queuedMail.extend({ enquiryId: z.string(), sendType: z.enum(["quotation", "followup"]) });
export type QuotationQueueItem = z.infer<typeof quotationQueueItem>;

/** An enquiry's quotation and follow-up mails, newest first. */
export const quotationQueueListRequest = defineRequest("/api/v1/records/quotation-queue/list", {
  body: z.object({
    enquiryId: z.string(),
    sendType: z.enum(["all", "quotation", "followup"], { error: "sendType must be all, quotation or followup" }).default("all"),
    limit: z.number().int().min(1).max(500).default(100),
  }),
  reply: z.object({ items: z.array(quotationQueueItem.extend({ createdAt: when })) }),
});

/** An order's acknowledgment mails, and whether (and by whom) it was ignored. */
export const orderAcknowledgmentHistoryRequest = defineRequest("/api/v1/orders/acknowledgment/history", {
  body: z.object({ orderId: z.string({ error: "orderId is required" }) }),
  reply: z.object({
    stamp: z.object({ isIgnored: z.boolean(), by: queueUser, at: when }),
    records: z.array(queuedMail.extend({ messageId: z.string().nullable(), createdAt: when })),
  }),
});
export type OrderAcknowledgmentHistory = z.output<typeof orderAcknowledgmentHistoryRequest.reply>;
