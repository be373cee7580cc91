import { z } from "zod";
import { dateValue, idListDefaultEmpty, longText, time } from "../common";
import { objectId } from "../objectId";

const nullableText = z.string().nullable().optional();
const nullableId = objectId.nullable().optional();

/** A mail the assistant captured from the mailbox or the browser clipper. */
export const aiMailSchema = z.object({
  connectedAccountId: nullableId,
  gmailMessageId: z.string(),
  gmailThreadId: nullableText,
  rfcMessageId: nullableText,
  from: z.string(),
  fromName: nullableText,
  subject: z.string().default(""),
  snippet: z.string().default(""),
  bodyText: z.string().default(""),
  bodyHtml: z.string().default(""),
  internalDate: z.number(),
  source: z.enum(["gmail", "extension"]).default("gmail"),
  /** Address of the clipped page. */
  sourceUrl: z.string().nullable().default(null),
});
export type AiMail = z.infer<typeof aiMailSchema>;

export const aiMailAttachment = z.object({
  filename: z.string().default(""),
  mimeType: z.string().default(""),
  sizeBytes: z.number().default(0),
  handledAs: z.enum(["image", "pdf", "markdown", "ocr-text", "skipped"]),
  note: nullableText,
  fileId: z.string().nullable().default(null),
});
export type AiMailAttachment = z.infer<typeof aiMailAttachment>;

export const aiStagedProductLine = z.object({
  rawName: z.string().default(""),
  rawDescription: z.string().default(""),
  rawUnit: nullableText,
  quantity: z.number().nullable().optional(),
  pricePerUnit: z.number().nullable().optional(),
  idOfProductHead: nullableId,
  idOfProductCode: nullableId,
  unit: nullableId,
  make: idListDefaultEmpty,
  purifiedDescription: z.string().default(""),
  headConfidence: z.number().default(0),
  codeConfidence: z.number().default(0),
  resolved: z.boolean().default(false),
  resolutionNote: nullableText,
});
export type AiStagedProductLine = z.infer<typeof aiStagedProductLine>;

export const aiIntents = ["enquiry", "salesOrder", "quotation", "other", "spam"] as const;

export const aiClassification = z.object({
  intent: z.enum(aiIntents),
  confidence: z.number().default(0),
  contradiction: z.boolean().default(false),
  votes: z.array(z.string()).default(() => []),
});
export type AiClassification = z.infer<typeof aiClassification>;

export const aiQuotationMatch = z.object({
  status: z.enum(["matched", "ambiguous", "no-open-rfq", "supplier-unknown", "none"]),
  matchedBy: z.enum(["rfq-number", "sole-open-invitation", "llm"]).nullable().optional(),
  rfqNumberDetected: nullableText,
  vendorInvitationId: nullableId,
  eventId: nullableId,
  candidateInvitationIds: idListDefaultEmpty,
  lineMatches: z
    .array(
      z.object({
        productIndex: z.number(),
        lineItemId: nullableId,
        method: z.enum(["rfq+code", "llm", "unmatched"]),
        confidence: z.number().default(0),
        note: nullableText,
      }),
    )
    .default(() => []),
  note: nullableText,
});
export type AiQuotationMatch = z.infer<typeof aiQuotationMatch>;

export const aiQuotationMeta = z.object({
  quotationNo: z.string().default(""),
  paymentTerms: z.string().default(""),
  deliveryDays: z.number().nullable().optional(),
  validityDays: z.number().nullable().optional(),
});
export type AiQuotationMeta = z.infer<typeof aiQuotationMeta>;

export const aiOrderMatch = z.object({
  status: z.enum(["matched-submitted", "matched-lost", "no-match"]),
  enquiryId: objectId.nullable().default(null),
  enquiryNo: z.string().nullable().default(null),
  overlapPercent: z.number().default(0),
  matchedCodes: z.number().default(0),
  totalLines: z.number().default(0),
});
export type AiOrderMatch = z.infer<typeof aiOrderMatch>;

export const aiOrderMeta = z.object({
  poNumber: z.string().nullable().default(null),
  poDate: time.nullable().default(null),
});
export type AiOrderMeta = z.infer<typeof aiOrderMeta>;

export const aiDocTypes = ["enquiry", "salesOrder", "quotation"] as const;
export const aiReviewStatuses = ["pending", "approved", "rejected"] as const;
export const aiMemberKinds = ["invite", "round", "reminder", "followup", "update"] as const;

/** A mail staged as a draft document for review. */
export const aiStagedDocumentSchema = z.object({
  docType: z.enum(aiDocTypes),
  mail: aiMailSchema,
  idOfCustomer: nullableId,
  idOfContactPerson: nullableId,
  idOfSupplier: nullableId,
  idOfSupplierContactPerson: nullableId,
  partyResolved: z.boolean().default(false),
  senderAiGuessed: z.boolean().default(false),
  senderGuessConfidence: z.number().default(0),
  products: z.array(aiStagedProductLine).default(() => []),
  universalNote: z.string().default(""),
  documentDate: time.nullable().optional(),
  isPortalEnquiry: z.boolean().default(false),
  eventId: nullableId,
  memberKind: z.enum(aiMemberKinds).nullable().optional(),
  eventRole: z.enum(["primary", "member"]).nullable().optional(),
  quotationMatch: aiQuotationMatch.nullable().optional(),
  quotationMeta: aiQuotationMeta.nullable().optional(),
  orderMatch: aiOrderMatch.nullable().optional(),
  orderMeta: aiOrderMeta.nullable().optional(),
  attachments: z.array(aiMailAttachment).default(() => []),
  classification: aiClassification,
  status: z.enum(aiReviewStatuses).default("pending"),
  reviewedBy: nullableId,
  reviewedAt: time.nullable().optional(),
  approvedDocId: nullableId,
  rejectionReason: longText().nullable().optional(),
  aiMeta: z
    .object({
      provider: nullableText,
      model: nullableText,
      pipelineVersion: z.string().default("1"),
      processedAt: time,
    })
    .optional(),
  createdAt: dateValue.optional(),
  updatedAt: dateValue.optional(),
});
export type AiStagedDocument = z.infer<typeof aiStagedDocumentSchema>;

/** A processed mail that was not staged. */
export const aiMailLogEntrySchema = z.object({
  mail: aiMailSchema,
  outcome: z.enum(["other", "error", "skipped", "ignored", "spam"]),
  reason: z.string().default(""),
  read: z.boolean().default(false),
  classification: aiClassification.nullable().optional(),
  createdAt: dateValue.optional(),
  updatedAt: dateValue.optional(),
});
export type AiMailLogEntry = z.infer<typeof aiMailLogEntrySchema>;

/** Mails grouped as one conversation. */
export const aiMailEventSchema = z.object({
  docType: z.enum(aiDocTypes),
  keys: z.array(z.string()).default(() => []),
  idOfCustomer: nullableId,
  idOfContactPerson: nullableId,
  senderDomain: z.string().default(""),
  displaySubject: z.string().default(""),
  normalizedSubject: z.string().default(""),
  productPhrase: z.string().default(""),
  primaryStagedId: objectId,
  members: z
    .array(
      z.object({
        stagedId: objectId,
        gmailMessageId: z.string(),
        kind: z.enum(aiMemberKinds),
        via: z.enum(["first", "thread", "key", "fuzzy", "llm", "manual", "backfill"]),
        subject: z.string().default(""),
        from: z.string().default(""),
        receivedAt: time,
        addedAt: time,
      }),
    )
    .default(() => []),
  memberCount: z.number().default(1),
  excludedMessageIds: z.array(z.string()).default(() => []),
  status: z.enum(aiReviewStatuses).default("pending"),
  hasActivitySinceReview: z.boolean().default(false),
  possibleDuplicateOfEventId: nullableId,
  firstReceivedAt: time,
  lastActivityAt: time,
  audit: z
    .array(
      z.object({
        at: time,
        action: z.string(),
        byUserId: nullableId,
        note: z.string().default(""),
      }),
    )
    .default(() => []),
  createdAt: dateValue.optional(),
  updatedAt: dateValue.optional(),
});
export type AiMailEvent = z.infer<typeof aiMailEventSchema>;
