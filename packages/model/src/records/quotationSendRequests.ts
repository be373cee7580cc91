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
export const singleLine = <T extends z.ZodString>(text: T, what: string) => text.refine((value) => !LINE_BREAK.test(value), `${what} must not contain a line break`);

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

export const preferredRecipientTypes = ["customer", "fixed"] as const;

/** `records/quotation-queue/approve-and-send`. */
export const quotationApproveAndSendRequest = z.object({
  enquiryId: objectId,
  emailAccountId: objectId,
  overrideSubject: singleLine(nameText(), "The subject").optional(),
  overrideEmailSubject: singleLine(nameText(), "The email subject").optional(),
  overrideTerms: longText().optional(),
  overrideCc: perSendAddressList("CC").optional(),
  overrideBcc: perSendAddressList("BCC").optional(),
  preferredRecipientType: z.enum(preferredRecipientTypes).optional(),
});
export type QuotationApproveAndSendRequest = z.input<typeof quotationApproveAndSendRequest>;
