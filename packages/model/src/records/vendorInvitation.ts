import { z } from "zod";
import { dayCount, idListDefaultEmpty, longText, mailAddressText, moneyAmount, percentage, shortText, textUpTo, time } from "../common";
import { objectId } from "../objectId";
import type { VendorDispatchQueueEntry } from "../mail/mailQueues";

export const vendorInvitationStatuses = ["invited", "emailed", "quoted", "no-bid", "superseded", "cancelled"] as const;
export type VendorInvitationStatus = (typeof vendorInvitationStatuses)[number];

const nonNegativeInt = z.number().int().min(0);

function quotationLineWithRate<R extends z.ZodType>(rate: R) {
  return z.object({
    lineItemId: objectId,
    rate,
    taxRatePercent: percentage.default(0),
    discountPercent: percentage.default(0),
    deliveryDays: dayCount.nullable().optional(),
    makeOffered: objectId.nullable().optional(),
    remarks: longText().default(""),
    isNoBid: z.boolean().default(false),
  });
}

/** One line of a supplier's quotation. */
export const supplierQuotationLine = quotationLineWithRate(moneyAmount.min(0));
export type SupplierQuotationLine = z.infer<typeof supplierQuotationLine>;

export const supplierQuotationSchema = z.object({
  submittedAt: time,
  submittedVia: z.enum(["staff", "token"]),
  submittedBy: objectId.nullable().optional(),
  currency: shortText().default("INR"),
  paymentTerms: longText().default(""),
  deliveryDays: dayCount.nullable().optional(),
  validityDays: dayCount.nullable().optional(),
  quotationNo: shortText().default(""),
  dateOfOffer: time.nullable().optional(),
  notes: longText().default(""),
  attachments: idListDefaultEmpty,
  lines: z.array(supplierQuotationLine).min(1),
  submittedFromIp: z.string().nullable().optional(),
  submittedFromUa: z.string().nullable().optional(),
});
export type SupplierQuotation = z.infer<typeof supplierQuotationSchema>;

const ccList = z
  .array(mailAddressText())
  .max(50)
  .default(() => []);

/** What a supplier may write in the portal draft. */
const draftLimits = { currency: 3, paymentTerms: 500, notes: 2000 } as const;

export const vendorInvitationSchema = z.object({
  eventId: objectId,
  firmId: objectId,
  supplierId: objectId,
  supplierContactPersonId: objectId,
  lineItemIds: z.array(objectId).min(1),
  status: z.enum(vendorInvitationStatuses).default("invited"),
  /** Letter suffix of the supplier's quotation number. */
  letterIndex: nonNegativeInt.nullable().optional(),
  tokenHash: z.string().nullable().optional(),
  tokenJti: z.string().nullable().optional(),
  tokenIssuedAt: time.nullable().optional(),
  tokenExpiresAt: time.nullable().optional(),
  tokenUsedAt: time.nullable().optional(),
  dispatchQueueId: objectId.nullable().optional(),
  lastEmailSentAt: time.nullable().optional(),
  followUpsSent: nonNegativeInt.default(0),
  attachments: idListDefaultEmpty,
  overrideCc: ccList,
  overrideBcc: ccList,
  quotation: supplierQuotationSchema.nullable().optional(),
  quotationHistory: z.array(supplierQuotationSchema).default(() => []),
  createdBy: objectId,
  updatedBy: objectId.optional(),
  currentVersion: nonNegativeInt.default(0),
});
export type VendorInvitation = z.infer<typeof vendorInvitationSchema>;

/** A supplier's unsubmitted quotation in the supplier portal. */
export const supplierQuotationDraftSchema = z.object({
  vendorInvitationId: objectId,
  eventId: objectId,
  supplierId: objectId,
  contactPersonId: objectId,
  draftData: z.object({
    currency: textUpTo(draftLimits.currency).default("INR"),
    paymentTerms: textUpTo(draftLimits.paymentTerms).default(""),
    deliveryDays: dayCount.nullable().optional(),
    validityDays: dayCount.nullable().optional(),
    notes: textUpTo(draftLimits.notes).default(""),
    lines: z.array(quotationLineWithRate(moneyAmount.min(0).default(0))).default(() => []),
  }),
});
export type SupplierQuotationDraft = z.infer<typeof supplierQuotationDraftSchema>;

/** A quotation line as the pages read it. */
export type SupplierQuotationLineView = SupplierQuotationLine & { _id?: string };

/** A quotation as the pages read it. */
export type SupplierQuotationView = Omit<SupplierQuotation, "lines"> & { lines: SupplierQuotationLineView[] };

/** An invitation as the sourcing pages read it; the portal token's fields never leave the service. */
export type VendorInvitationView = Omit<VendorInvitation, "tokenHash" | "tokenJti" | "quotation" | "quotationHistory"> & {
  _id: string;
  quotation?: SupplierQuotationView | null;
  quotationHistory: SupplierQuotationView[];
  /** This vendor's RFQ number: the event's number and the vendor's letter. */
  rfqNoString?: string | null;
  hasBeenReopened?: boolean;
};

/** A portal draft as staff pages learn of it: only that it exists. */
export type SupplierQuotationDraftView = Pick<SupplierQuotationDraft, "vendorInvitationId" | "eventId"> & { _id: string };

/** One RFQ or follow-up mail of the vendor dispatch queue as the pages read it. */
export type VendorDispatchQueueView = VendorDispatchQueueEntry & { _id: string };
