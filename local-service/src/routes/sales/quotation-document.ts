import { amountOf } from "@vornhal/model/records/enquiryAmounts";
import { contactPersonFullName } from "@vornhal/model/records/quotationText";
import type { QuotationColumns } from "@vornhal/model/records/quotationColumns";
import type { RecordStore, StoredRecord } from "../../store/record-store.ts";
import { firmKind } from "../../users/user-records.ts";
import { partyCompanions, populatedLine } from "./enquiry-view-shape.ts";

export interface QuotationRow {
  readonly srNo: number;
  readonly product: string;
  readonly description: string;
  readonly quantity: number;
  readonly unit: string;
  readonly unitPrice: number;
  readonly discount: number;
  readonly rate: number;
  readonly amount: number;
  readonly taxRate: number;
  readonly taxAmount: number;
  readonly total: number;
}

/** Everything a quotation PDF prints, gathered from the enquiry and its firm. */
export interface QuotationDocument {
  readonly firmName: string;
  readonly firmAddress: string;
  readonly customerName: string;
  readonly customerAddress: string;
  readonly contactPerson: string;
  readonly enquiryNo: string;
  readonly numberText: string;
  readonly date: Date;
  readonly subject: string;
  readonly columns: QuotationColumns;
  readonly rows: readonly QuotationRow[];
  readonly grandTotal: number;
  readonly terms: string;
}

type Fields = Record<string, unknown>;
const text = (value: unknown) => (typeof value === "string" ? value.trim() : "");
const joined = (parts: unknown[]) => parts.map(text).filter(Boolean).join(", ");

const ENTITIES: Record<string, string> = { amp: "&", lt: "<", gt: ">", quot: '"', "#39": "'", apos: "'", nbsp: " " };

/** Rich text as plain lines: blocks and line breaks become new lines, list items get a bullet, tags go. */
export function htmlToPlainText(html: string): string {
  return html
    .replace(/<br\s*\/?>/gi, "\n")
    .replace(/<li[^>]*>/gi, "• ")
    .replace(/<\/(p|div|li|h[1-6]|ul|ol)>/gi, "\n")
    .replace(/<[^>]*>/g, "")
    .replace(/&(amp|lt|gt|quot|#39|apos|nbsp);/g, (_, name: string) => ENTITIES[name]!)
    .replace(/[ \t]+\n/g, "\n")
    .replace(/\n{3,}/g, "\n\n")
    .trim();
}

/** One priced line: its figures after the discount and, where the tax columns show, the tax. */
export function pricedRow(line: Fields, index: number, columns: QuotationColumns, names: { product: string; unit: string }): QuotationRow {
  const quantity = amountOf(line.quantity);
  const unitPrice = amountOf(line.pricePerUnit);
  const discount = amountOf(line.discountInPercentage);
  const rate = unitPrice * (1 - discount / 100);
  const amount = quantity * rate;
  const taxRate = amountOf(line.taxRateInPercentage);
  const taxAmount = (amount * taxRate) / 100;
  return {
    srNo: index + 1,
    product: names.product,
    description: htmlToPlainText(typeof line.description === "string" ? line.description : ""),
    quantity,
    unit: names.unit,
    unitPrice,
    discount,
    rate,
    amount,
    taxRate,
    taxAmount,
    // The total carries the tax only where the tax columns show it.
    total: columns.tax ? amount + taxAmount : amount,
  };
}

/** The sum of the column the grand total stands under: the total, else the amount. */
export const grandTotalOf = (rows: readonly QuotationRow[], columns: QuotationColumns): number =>
  rows.reduce((sum, row) => sum + (columns.total || !columns.amount ? row.total : row.amount), 0);

function rowOf(store: RecordStore, firmId: string, line: Fields, index: number, columns: QuotationColumns): QuotationRow {
  const shown = populatedLine(store, firmId, line);
  return pricedRow(line, index, columns, {
    product: text(shown.nameOfProductCode) || text(shown.externalDisplayHeadOfProductHead) || text(shown.nameOfProductHead),
    unit: text(shown.shortformOfUnit) || text(shown.nameOfUnit),
  });
}

/** The firm's name and one-line address, as the documents it sends print them. */
export function firmLetterhead(store: RecordStore, firmId: string): { firmName: string; firmAddress: string } {
  const firm = store.get(firmKind, firmId);
  const address = (firm?.address ?? {}) as Fields;
  return { firmName: text(firm?.name), firmAddress: joined([address.house, address.street, address.city, address.state, address.pincode]) };
}

/** The quotation of an enquiry with the subject, terms and columns the sender chose. */
export function quotationDocumentOf(
  store: RecordStore,
  enquiry: StoredRecord,
  choice: { subject: string; terms: string; columns: QuotationColumns; numberText: string; date: Date },
): QuotationDocument {
  const parties = partyCompanions(store, enquiry);
  const customer = (parties.customerDetails ?? {}) as Fields;
  const customerAddress = (customer.address ?? {}) as Fields;
  const lines = Array.isArray(enquiry.products) ? (enquiry.products as Fields[]) : [];
  const rows = lines.map((line, index) => rowOf(store, enquiry.firmId, line, index, choice.columns));
  return {
    ...firmLetterhead(store, enquiry.firmId),
    customerName: text(parties.nameOfCustomer),
    customerAddress: joined([customerAddress.plotNo, customerAddress.street, customerAddress.city, customerAddress.state, customerAddress.postalCode]),
    contactPerson: contactPersonFullName(parties.cpDetails as Fields | undefined),
    enquiryNo: text(enquiry.enquiryNo),
    numberText: choice.numberText,
    date: choice.date,
    subject: choice.subject,
    columns: choice.columns,
    rows,
    grandTotal: grandTotalOf(rows, choice.columns),
    terms: htmlToPlainText(choice.terms),
  };
}
