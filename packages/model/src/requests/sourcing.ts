import { z } from "zod";
import { time } from "../common";
import { cartAddLineBody, cartSupplierMatch, cartSupplierSearchBody } from "../records/sourcingCart";
import { enquiryListRequest, enquiryListRow, eventGroupsView } from "../records/sourcingEnquiryList";
import { lifecycleEntryView } from "../records/sourcingEvent";
import { submitStaffQuotationRequest } from "../records/sourcingStaffQuotation";
import { defineFileRequest, defineRequest, type JsonRequest } from "./serviceRequest";
import { queuedMailFileBody, queuedMailView } from "./procurementShapes";

/** The event named in a body; the service answers 400 or 404 for a bad or unknown one. */
const eventBody = z.object({ eventId: z.string() });
/** An event and one of its vendor invitations. */
const eventVendorBody = eventBody.extend({ vendorInvitationId: z.string() });
/** The open cart and one of its vendor invitations. */
const cartVendorBody = eventBody.extend({ invitationId: z.string({ error: "invitationId is required" }) });

export const cartSupplierSearchRequest = defineRequest("/api/v1/procurement/cart/search-suppliers", {
  body: cartSupplierSearchBody,
  reply: z.array(cartSupplierMatch),
});

export const cartAddLineRequest = defineRequest("/api/v1/procurement/cart/add-line", {
  body: cartAddLineBody,
  reply: z.object({ eventId: z.string(), lineItemId: z.string() }),
});

const cartLine = z.object({
  lineItemId: z.string(),
  productCodeName: z.string(),
  quantity: z.number(),
  unitName: z.string(),
  makes: z.array(z.object({ name: z.string() })),
  description: z.string(),
});
export type CartLine = z.infer<typeof cartLine>;

/** One vendor invitation of the cart with the lines it asks for. */
const cartSupplier = z.object({
  invitationId: z.string(),
  supplierId: z.string(),
  supplierName: z.string(),
  contactPersonName: z.string().nullable(),
  contactPersonEmail: z.string().nullable(),
  lines: z.array(cartLine),
});
export type CartSupplier = z.infer<typeof cartSupplier>;

/** The open RFQ cart; null when the firm has none. */
export const cartView = z.object({
  eventId: z.string(),
  closingDate: z.number().nullable(),
  defaultRfqClosingDays: z.number(),
  lineItemCount: z.number(),
  suppliers: z.array(cartSupplier),
});
export type CartView = z.infer<typeof cartView>;

export const cartViewRequest = defineRequest("/api/v1/procurement/cart/view", { body: z.object({}), reply: cartView.nullable() });

export const eventUpdateRequest = defineRequest("/api/v1/procurement/event/update", {
  body: eventBody.extend({
    patch: z.object(
      { closingDate: z.number({ error: "closingDate must be a time or null" }).int().pipe(time).nullable() },
      { error: "patch is required" },
    ),
  }),
  reply: z.null(),
});

/** What became of each vendor when the cart went out: its mail queued, or skipped with the reason. */
export const releaseOutcome = z.object({
  queued: z.array(z.object({ invitationId: z.string(), supplierName: z.string(), email: z.string() })),
  skipped: z.array(z.object({ invitationId: z.string(), supplierName: z.string(), reason: z.string() })),
});
export type ReleaseOutcome = z.infer<typeof releaseOutcome>;

export const eventReleaseRequest = defineRequest("/api/v1/procurement/event/release", {
  body: eventBody.extend({ emailAccountId: z.string({ error: "Pick an email account to send from" }) }),
  reply: releaseOutcome,
});

export const cartLineRemoveRequest = defineRequest("/api/v1/procurement/cart/remove-line-for-supplier", {
  body: cartVendorBody.extend({ lineItemId: z.string({ error: "lineItemId is required" }) }),
  reply: z.null(),
});

/** The firm's fixed RFQ addresses and this vendor's extra ones. */
export const invitationRecipientInfoRequest = defineRequest("/api/v1/procurement/personalisation/recipient-info", {
  body: cartVendorBody,
  reply: z.object({
    ccList: z.array(z.string()),
    bccList: z.array(z.string()),
    invitationCc: z.array(z.string()),
    invitationBcc: z.array(z.string()),
  }),
});

const addressList = (what: string) =>
  z.array(z.string({ error: `Each ${what} address must be text` }), { error: `${what} must be a list` }).default([]);

/** Stores a vendor's extra addresses (the service trims, checks and dedupes them); the lists kept come back beside `data`. */
export const invitationRecipientsSaveRequest = defineRequest("/api/v1/procurement/cart/save-supplier-recipients", {
  body: cartVendorBody.extend({ overrideCc: addressList("CC"), overrideBcc: addressList("BCC") }),
  reply: z.null(),
  extras: z.object({ overrideCc: z.array(z.string()), overrideBcc: z.array(z.string()) }),
});

export const eventListRequest = defineRequest("/api/v1/procurement/event/list", {
  body: enquiryListRequest,
  reply: z.object({ rows: z.array(enquiryListRow), total: z.number() }),
});

export const eventGroupsRequest = defineRequest("/api/v1/procurement/event/groups", { body: eventBody, reply: eventGroupsView });

const reasonField = z.string().max(2000, { error: "Reason must be at most 2000 characters" }).optional();

export const eventCloseRequest = defineRequest("/api/v1/procurement/event/close", {
  body: eventBody.extend({ reason: reasonField }),
  reply: z.null(),
});

export const eventReopenRequest = defineRequest("/api/v1/procurement/event/reopen", {
  body: eventBody.extend({
    reason: reasonField,
    closingDate: z.number({ error: "A new closing date is required." }).int({ error: "A new closing date is required." }).pipe(time),
  }),
  reply: z.null(),
});

export const vendorTransitions = ["close", "reopen"] as const;
export type VendorTransition = (typeof vendorTransitions)[number];

const declareVendorTransition = (transition: VendorTransition) =>
  defineRequest(`/api/v1/procurement/invitation/${transition}`, { body: eventVendorBody, reply: z.null() });
const vendorTransitionRequests = new Map<VendorTransition, JsonRequest>();

/** Closes or reopens one vendor of an event. */
export function invitationTransitionRequest(transition: VendorTransition): ReturnType<typeof declareVendorTransition> {
  const known = vendorTransitionRequests.get(transition) as ReturnType<typeof declareVendorTransition> | undefined;
  if (known) return known;
  const declared = declareVendorTransition(transition);
  vendorTransitionRequests.set(transition, declared);
  return declared;
}

/** The trail of an event, or of one of its vendors. */
export const eventLifecycleRequest = defineRequest("/api/v1/procurement/event/lifecycle", {
  body: eventBody.extend({ vendorInvitationId: z.string().optional() }),
  reply: z.object({ entries: z.array(lifecycleEntryView) }),
});

/** A quoted line as stored; identifiers are plain text in what the pages read. */
const quotedLine = z.looseObject({
  _id: z.string().optional(),
  lineItemId: z.string(),
  rate: z.number(),
  taxRatePercent: z.number().optional(),
  discountPercent: z.number().optional(),
  deliveryDays: z.number().nullable().optional(),
  makeOffered: z.string().nullable().optional(),
  remarks: z.string().optional(),
  isNoBid: z.boolean().optional(),
});
export type QuotedLine = z.infer<typeof quotedLine>;

const quotationFile = z.object({ _id: z.string(), filename: z.string(), size: z.number().nullable(), mimeType: z.string() });

/** A vendor's quotation as stored, with the name of who recorded it and its files. */
const vendorQuotation = z.looseObject({
  submittedAt: z.number(),
  submittedVia: z.enum(["staff", "token"]),
  submittedBy: z.string().nullable().optional(),
  currency: z.string().optional(),
  paymentTerms: z.string().optional(),
  deliveryDays: z.number().nullable().optional(),
  validityDays: z.number().nullable().optional(),
  quotationNo: z.string().optional(),
  dateOfOffer: z.number().nullable().optional(),
  notes: z.string().optional(),
  attachments: z.array(z.string()).optional(),
  lines: z.array(quotedLine),
  submittedByName: z.string().nullable(),
  attachmentFiles: z.array(quotationFile),
});
export type VendorQuotation = z.infer<typeof vendorQuotation>;

const vendorLine = z.object({
  _id: z.string(),
  productCodeName: z.string(),
  productCodeId: z.string(),
  productHeadId: z.string().nullable(),
  unitId: z.string(),
  unitName: z.string(),
  makes: z.array(z.object({ _id: z.string(), name: z.string() })),
  quantity: z.number(),
  hsnCode: z.union([z.string(), z.number()]).nullable(),
  description: z.string(),
  sourceEnquiryId: z.string().nullable(),
  sourceEnquiryProductOid: z.string().nullable(),
  quoted: quotedLine.nullable(),
});
export type VendorLine = z.infer<typeof vendorLine>;

const addressParts = z.object({
  plotNo: z.string(),
  street: z.string(),
  city: z.string(),
  state: z.string(),
  country: z.string(),
  postalCode: z.string(),
});

/** One vendor of a placed RFQ: the event, the invitation, the parties and the lines it was asked for. */
export const vendorDetail = z.object({
  event: z.object({
    _id: z.string(),
    currentStatus: z.string(),
    rfqNoFormatted: z.string().nullable(),
    releasedAt: z.number().nullable(),
    closingDate: z.number().nullable(),
    createdByName: z.string().nullable(),
    createdAt: z.number().nullable(),
    notes: z.string(),
    hasBeenReopened: z.boolean(),
  }),
  invitation: z.object({
    _id: z.string(),
    status: z.string(),
    lineItemIds: z.array(z.string()),
    rfqNoString: z.string().nullable(),
    followUpsSent: z.number(),
    lastEmailSentAt: z.number().nullable(),
    hasBeenReopened: z.boolean(),
    quotation: vendorQuotation.nullable(),
    quotationHistory: z.array(vendorQuotation),
  }),
  supplier: z.object({ _id: z.string(), name: z.string(), gstNumber: z.string(), address: addressParts }).nullable(),
  contactPerson: z
    .object({
      _id: z.string(),
      displayName: z.string(),
      salutation: z.string(),
      name: z.string(),
      email: z.string(),
      phoneNumber: z.string(),
      post: z.string(),
    })
    .nullable(),
  lineItems: z.array(vendorLine),
  hasDraft: z.boolean(),
});
export type VendorDetail = z.infer<typeof vendorDetail>;

export const vendorDetailRequest = defineRequest("/api/v1/procurement/event/vendor-detail", { body: eventVendorBody, reply: vendorDetail });

/** One RFQ or follow-up mail of a vendor. */
export const vendorMailView = queuedMailView.extend({ eventId: z.string(), vendorInvitationId: z.string(), sendType: z.string() });
export type VendorMailView = z.infer<typeof vendorMailView>;

export const vendorMailSendTypes = ["all", "invitation", "followup"] as const;
export type VendorMailSendType = (typeof vendorMailSendTypes)[number];

export const vendorMailListRequest = defineRequest("/api/v1/procurement/vendor-dispatch-queue/list", {
  body: eventVendorBody.extend({
    sendType: z.enum(vendorMailSendTypes).default("all"),
    limit: z.number().int().min(1).max(100).default(100),
  }),
  reply: z.object({ items: z.array(vendorMailView) }),
});

export const vendorMailFileRequest = defineFileRequest("/api/v1/procurement/vendor-dispatch-queue/download-file", { body: queuedMailFileBody });

export const quotationFileRequest = defineFileRequest("/api/v1/procurement/quotation/attachment/download", {
  body: z.object({ vendorInvitationId: z.string({ error: "vendorInvitationId is required" }), fileId: z.string({ error: "fileId is required" }) }),
});

/** Files for a quotation staff record, uploaded in one form; the stored files come back beside `data`. */
export const quotationFilesUploadRequest = defineRequest("/api/v1/procurement/quotation/upload-attachment", {
  body: z.object({}),
  reply: z.null(),
  extras: z.object({ files: z.array(z.object({ id: z.string(), filename: z.string(), size: z.number() })) }),
  sends: "form",
});

export const staffQuotationSubmitRequest = defineRequest("/api/v1/procurement/quotation/submit-staff", {
  body: submitStaffQuotationRequest,
  reply: z.null(),
});

/** One product of a sales document a matched supplier can supply, ready to become a purchase-order line. */
const matchedProduct = z.object({
  productCodeName: z.string(),
  description: z.string(),
  hsnCode: z.union([z.string(), z.number()]).nullable(),
  unitShortform: z.string(),
  quantity: z.number(),
  productHeadId: z.string(),
  productCodeId: z.string(),
  unitId: z.string(),
  sourceEnquiryId: z.string().nullable(),
  sourceEnquiryProductOid: z.string().nullable(),
  sourceOrderId: z.string().nullable(),
  sourceOrderProductOid: z.string().nullable(),
  makeId: z.string(),
  makeName: z.string(),
});
export type MatchedProduct = z.infer<typeof matchedProduct>;

const matchedSupplier = z.object({
  supplierId: z.string(),
  supplierName: z.string(),
  contactPersonId: z.string().nullable(),
  products: z.array(matchedProduct),
});
export type MatchedSupplier = z.infer<typeof matchedSupplier>;

const unmatchedProduct = z.object({ productCodeName: z.string(), makeName: z.string(), quantity: z.number() });
export type UnmatchedProduct = z.infer<typeof unmatchedProduct>;

export const poSourceTypes = ["enquiry", "order"] as const;
export type PoSourceType = (typeof poSourceTypes)[number];

/** The suppliers that can supply a sales document's products (or one named supplier), and the products none can. */
export const supplierMatchesRequest = defineRequest("/api/v1/procurement/po-source/supplier-matches", {
  body: z.object({
    sourceType: z.enum(poSourceTypes, { error: "sourceType must be enquiry or order" }),
    sourceId: z.string({ error: "sourceId is required" }),
    supplierId: z.string().optional(),
  }),
  reply: z.object({ suppliers: z.array(matchedSupplier), unmatchedProducts: z.array(unmatchedProduct) }),
});
