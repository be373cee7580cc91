import { z } from "zod";
import { longText, mailAddressText, nameText } from "../common";
import { objectId } from "../objectId";
import { quotationColumnConfig } from "./enquiryRecords";

/** Per-send CC and BCC addresses a quotation mail may carry, each list. */
export const maxPerSendAddresses = 30;

/** A local part, one at sign and a domain with a point inside it (not first, not last), no blanks anywhere. */
export function isQuotationMailAddress(text: string): boolean {
  if (/\s/.test(text)) return false;
  const parts = text.split("@");
  if (parts.length !== 2) return false;
  const [local, domain] = parts as [string, string];
  return local.length > 0 && domain.slice(1, -1).includes(".");
}

const LINE_BREAK = /[\r\n]/;
export const singleLine = <T extends z.ZodString>(text: T, what: string) =>
  text.refine((value) => !LINE_BREAK.test(value), `${what} must not contain a line break`);

/** A list of mail addresses added for one send, each checked, at most `max` of them. */
export const perSendAddressList = (what: string, max = maxPerSendAddresses) =>
  z
    .array(singleLine(mailAddressText(), `A ${what} address`).refine(isQuotationMailAddress, `Each ${what} address must be a valid email address`))
    .max(max, `At most ${max} ${what} addresses per send`);

/** `records/enquiry/save-quotation-terms-draft`. */
export const quotationDraftSaveRequest = z.object({
  _id: objectId,
  terms: longText().default(""),
  subject: singleLine(nameText(), "The subject").default(""),
  columnConfig: quotationColumnConfig.optional(),
});

/** `records/enquiry/generate-quotation-preview`. */
export const quotationPreviewRequest = quotationDraftSaveRequest;

/**
 * `records/enquiry/queue`: the subject, terms and columns the preparer chose travel with the
 * queueing and are kept as the quotation's draft, so a preparer who may not edit the enquiry
 * loses none of them.
 */
export const quotationQueueRequest = z.object({
  _id: objectId,
  subject: singleLine(nameText(), "The subject").optional(),
  terms: longText().optional(),
  columnConfig: quotationColumnConfig.optional(),
});
export type QuotationQueueRequest = z.input<typeof quotationQueueRequest>;

export const preferredRecipientTypes = ["customer", "fixed"] as const;

/** `records/quotation-queue/approve-and-send`. */
export const quotationApproveAndSendRequest = z.object({
  enquiryId: objectId,
  emailAccountId: objectId,
  overrideSubject: singleLine(nameText(), "The subject").optional(),
  overrideEmailSubject: singleLine(nameText(), "The email subject").optional(),
  overrideTerms: longText().optional(),
  /** The PDF's columns as the sender previewed them; without them the saved draft's. */
  overrideColumnConfig: quotationColumnConfig.optional(),
  overrideCc: perSendAddressList("CC").optional(),
  overrideBcc: perSendAddressList("BCC").optional(),
  preferredRecipientType: z.enum(preferredRecipientTypes).optional(),
  /** The send approves the queued quotation: refused once it is no longer queued (already sent or unqueued). */
  approveQueued: z.boolean().optional(),
});
export type QuotationApproveAndSendRequest = z.input<typeof quotationApproveAndSendRequest>;
