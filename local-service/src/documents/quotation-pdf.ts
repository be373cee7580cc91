import type { QuotationColumns } from "@vornhal/model/records/quotationColumns";
import { dateText } from "./document-text.ts";
import { addressee, letterhead, termsAndSignature } from "./document-sections.ts";
import { PdfWriter } from "./pdf-writer.ts";
import type { QuotationRow } from "./priced-rows.ts";
import { productTable } from "./product-table.ts";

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

/** The quotation as a PDF file. */
export function renderQuotationPdf(document: QuotationDocument): Uint8Array {
  const writer = new PdfWriter();
  writer.doc.setProperties({ title: document.subject || `Quotation ${document.numberText}`, creator: document.firmName });
  letterhead(writer, document, "QUOTATION");
  writer.paragraph(`Quotation No.: ${document.numberText}`);
  writer.paragraph(`Date: ${dateText(document.date)}`);
  if (document.enquiryNo) writer.paragraph(`Your Enquiry No.: ${document.enquiryNo}`);
  writer.gap(8);
  addressee(writer, { name: document.customerName, address: document.customerAddress, contactPerson: document.contactPerson });
  writer.gap(8);
  if (document.subject) writer.paragraph(`Subject: ${document.subject}`, { bold: true });
  writer.gap(6);
  writer.paragraph("Dear Sir/Ma'am,");
  writer.gap(6);
  productTable(writer, document);
  termsAndSignature(writer, document.terms, document.firmName);
  return new Uint8Array(writer.doc.output("arraybuffer"));
}
