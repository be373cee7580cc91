import { fillPlaceholders } from "@vornhal/model/records/quotationText";
import type { RecordStore, StoredRecord } from "../../store/record-store.ts";
import { purchaseOrderPersonalisationKind } from "../master-records/suppliers-routes.ts";
import { dateText } from "../../documents/document-text.ts";
import { firmLetterhead } from "../sales/quotation-document.ts";
import { addressList } from "../sales/quotation-personalisation.ts";

type Fields = Record<string, unknown>;
const text = (value: unknown) => (typeof value === "string" ? value : "");

/** Who a purchase-order mail goes to: the order's contact person, the firm's fixed mailbox, or the sender's choice of the two. */
export type PoRecipientMode = "supplierCp" | "fixed" | "hybrid";

export interface PoPersonalisation {
  readonly mode: PoRecipientMode;
  readonly fixedEmail: string;
  readonly ccList: string[];
  readonly bccList: string[];
  readonly pdfSubject: string;
  readonly emailSubject: string;
  readonly emailBody: string;
  readonly defaultTerms: string;
  /** The firm's stored column choice, or null. */
  readonly defaultColumnConfig: Fields | null;
}

const defaultSubject = "Purchase Order No. {poNumber} Dated {poDate}";
const defaultBody =
  "<p>Dear {supplierContactPerson},</p><p>We are pleased to place our purchase order {poNumber} dated {poDate} with {supplierName}. Please find it attached.</p><p>Kindly confirm your acceptance and the delivery schedule.</p><p>Regards,<br>{companyName}</p>";

/** A subject template as stored (text, or a record with a mode and a fixed text); blank reads as the default, mode "none" as no subject. */
function subjectTemplate(stored: unknown): string {
  if (typeof stored === "string") return stored.trim() ? stored : defaultSubject;
  if (stored === null || typeof stored !== "object") return defaultSubject;
  const template = stored as Fields;
  if (template.mode === "none") return "";
  return text(template.fixedText).trim() ? text(template.fixedText) : defaultSubject;
}

export function readPoPersonalisation(store: RecordStore, firmId: string): PoPersonalisation {
  const stored: Fields = store.list(purchaseOrderPersonalisationKind, firmId)[0] ?? {};
  const recipient = (stored.recipient ?? {}) as Fields;
  const columns = stored.defaultColumnConfig;
  return {
    mode: recipient.mode === "fixed" || recipient.mode === "hybrid" ? recipient.mode : "supplierCp",
    fixedEmail: text(recipient.fixedEmail).trim(),
    ccList: addressList(stored.ccList),
    bccList: addressList(stored.bccList),
    pdfSubject: subjectTemplate(stored.pdfSubject),
    emailSubject: subjectTemplate(stored.emailSubject),
    emailBody: text(stored.emailBody).trim() ? text(stored.emailBody) : defaultBody,
    defaultTerms: text(stored.defaultTerms),
    defaultColumnConfig: columns !== null && typeof columns === "object" && !Array.isArray(columns) ? (columns as Fields) : null,
  };
}

/** The values of the purchase-order placeholders for an order numbered `poNumber`. */
export function poPlaceholderValues(store: RecordStore, order: StoredRecord, poNumber: string): Record<string, string> {
  return {
    poNumber,
    supplierName: text(order.nameOfSupplier),
    supplierContactPerson: text(order.nameOfSupplierContactPerson),
    poDate: dateText(new Date(typeof order.dateOfPo === "number" ? order.dateOfPo : Date.now())),
    companyName: firmLetterhead(store, order.firmId).firmName,
  };
}

const oneLine = (value: string) => value.replace(/[\r\n]+/g, " ").trim();
const escapeHtml = (value: string) => value.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;").replace(/"/g, "&quot;");

/** A subject template filled in for the order, on one line. */
export const filledSubject = (template: string, values: Record<string, string>) => oneLine(fillPlaceholders(template, values));

/** The mail body: the firm's HTML with the values escaped into it. */
export const filledBody = (template: string, values: Record<string, string>) =>
  fillPlaceholders(template, Object.fromEntries(Object.entries(values).map(([name, value]) => [name, escapeHtml(value)])));
