import {
  automaticQuotationSubject,
  contactPersonFullName,
  fillPlaceholders,
  joinHeadNames,
  quotationDateText,
  quotationProductHeads,
} from "@vornhal/model/records/quotationText";
import type { RecordStore, StoredRecord } from "../../store/record-store.ts";
import { firmTimeZone } from "../../util/firm-day.ts";
import { quotationPersonalisationKind } from "../master-records/customers-routes.ts";
import { partyCompanions, populatedLine } from "./enquiry-view-shape.ts";

type Fields = Record<string, unknown>;
const text = (value: unknown) => (typeof value === "string" ? value : "");
/** The trimmed, non-blank addresses of a stored list. */
export const addressList = (value: unknown) =>
  Array.isArray(value) ? value.filter((entry): entry is string => typeof entry === "string" && entry.trim() !== "").map((entry) => entry.trim()) : [];

export type RecipientMode = "customer" | "fixed" | "hybrid";

/** What the quotation dialog reads of the firm's personalisation. */
export interface RecipientInfo {
  readonly mode: RecipientMode;
  readonly fixedEmail: string;
  readonly ccList: string[];
  readonly bccList: string[];
  readonly emailSubjectFixedText: string;
}

const defaultEmailSubject = "Quotation for {products}";
const defaultEmailBody =
  "<p>Dear {customerName},</p><p>With reference to your enquiry {enquiryNo}, please find attached our quotation {offerNo} dated {offerDate}.</p><p>Regards,</p>";

const personalisationOf = (store: RecordStore, firmId: string): Fields => store.list(quotationPersonalisationKind, firmId)[0] ?? {};

/** A subject template's text: none for mode "none"; an older dynamic one joined around {products}. */
function subjectTemplateText(stored: unknown): string {
  if (stored === null || typeof stored !== "object") return defaultEmailSubject;
  const template = stored as Fields;
  if (template.mode === "none") return "";
  const fixedText = text(template.fixedText);
  const dynamic = (template.dynamic ?? {}) as Fields;
  if (template.mode === "dynamic" && !fixedText.trim() && (text(dynamic.left).trim() || text(dynamic.right).trim())) {
    return [text(dynamic.left).trim(), "{products}", text(dynamic.right).trim()].filter(Boolean).join(" ");
  }
  return fixedText;
}

export function readRecipientInfo(store: RecordStore, firmId: string): RecipientInfo {
  const stored = personalisationOf(store, firmId);
  const recipient = (stored.recipient ?? {}) as Fields;
  const mode = recipient.mode === "fixed" || recipient.mode === "hybrid" ? recipient.mode : "customer";
  return {
    mode,
    fixedEmail: text(recipient.fixedEmail).trim(),
    ccList: addressList(stored.ccList),
    bccList: addressList(stored.bccList),
    emailSubjectFixedText: subjectTemplateText(stored.emailSubject),
  };
}

const linesOf = (store: RecordStore, enquiry: StoredRecord) =>
  (Array.isArray(enquiry.products) ? (enquiry.products as Fields[]) : []).map(
    (line) => populatedLine(store, enquiry.firmId, line) as Fields & { nameOfProductHead?: string | null },
  );

/** The subject printed when the sender left it blank and no draft holds one. */
export const automaticSubjectOf = (store: RecordStore, enquiry: StoredRecord) => automaticQuotationSubject(linesOf(store, enquiry));

/** The values of the quotation placeholders for an enquiry quoted under `offerNo`. */
export function placeholderValues(store: RecordStore, enquiry: StoredRecord, offerNo: string, offerDate: Date): Record<string, string> {
  const parties = partyCompanions(store, enquiry);
  return {
    products: joinHeadNames(quotationProductHeads(linesOf(store, enquiry))),
    customerName: text(parties.nameOfCustomer),
    enquiryNo: text(enquiry.enquiryNo),
    offerDate: quotationDateText(offerDate, firmTimeZone),
    enquiryDate: typeof enquiry.dateOfEnquiry === "number" ? quotationDateText(enquiry.dateOfEnquiry, firmTimeZone) : "",
    contactPerson: contactPersonFullName(parties.cpDetails as Fields | undefined),
    offerNo,
    followUpList: "",
  };
}

const oneLine = (value: string) => value.replace(/[\r\n]+/g, " ").trim();

/** The mail subject: the firm's template filled in, or the PDF subject when the firm sets none. */
export function mailSubjectOf(store: RecordStore, enquiry: StoredRecord, pdfSubject: string, values: Record<string, string>): string {
  const template = readRecipientInfo(store, enquiry.firmId).emailSubjectFixedText;
  return oneLine(template.trim() ? fillPlaceholders(template, values) : pdfSubject);
}

const escapeHtml = (value: string) => value.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;").replace(/"/g, "&quot;");

/** The mail body: the firm's HTML body with the placeholder values escaped into it. */
export function mailBodyOf(store: RecordStore, enquiry: StoredRecord, values: Record<string, string>): string {
  const stored = text(personalisationOf(store, enquiry.firmId).emailBody);
  const escaped = Object.fromEntries(Object.entries(values).map(([name, value]) => [name, escapeHtml(value)]));
  return fillPlaceholders(stored.trim() ? stored : defaultEmailBody, escaped);
}

/** The customer's terms, else the firm's default terms. */
export function defaultTermsOf(store: RecordStore, enquiry: StoredRecord): string {
  const customer = partyCompanions(store, enquiry).customerDetails as Fields | undefined;
  return text(customer?.defaultQuotationTerms).trim()
    ? text(customer?.defaultQuotationTerms)
    : text(personalisationOf(store, enquiry.firmId).defaultTerms);
}
