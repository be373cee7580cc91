import { defaultPurchaseOrderColumns } from "@vornhal/model/records/purchaseOrderColumns";
import type { QuotationColumns } from "@vornhal/model/records/quotationColumns";
import { amountOf, sumAdditionalCharges, sumInclTax, sumNet } from "@vornhal/model/records/enquiryAmounts";
import { dateText, money } from "./document-text.ts";
import { addressee, letterhead, termsAndSignature } from "./document-sections.ts";
import { PdfWriter } from "./pdf-writer.ts";
import { grandTotalOf, pricedRow } from "./priced-rows.ts";
import { productTable } from "./product-table.ts";

/** A line as the order holds it, with the names it prints under. */
export interface PurchaseOrderPdfLine {
  readonly product: string;
  readonly quantity: number;
  readonly pricePerUnit: number;
  readonly unit?: string;
  readonly discountInPercentage?: number;
  readonly taxRateInPercentage?: number;
  /** HTML. */
  readonly description?: string;
}

export interface PurchaseOrderPdfCharge {
  readonly title: string;
  readonly amount: number;
  readonly taxRateInPercentage?: number;
}

export interface PurchaseOrderDocument {
  readonly firmName: string;
  readonly firmAddress: string;
  readonly poNumber: string;
  readonly date: Date;
  readonly supplierName: string;
  readonly supplierAddress?: string;
  readonly contactPersonName: string;
  readonly lines: readonly PurchaseOrderPdfLine[];
  readonly charges?: readonly PurchaseOrderPdfCharge[];
  /** The columns of the product table; the built-in ones when not chosen. */
  readonly columns?: QuotationColumns;
  readonly subject?: string;
  /** Plain text. */
  readonly terms?: string;
}

/** The order's totals: lines after discount plus charges, without and with their taxes. */
function purchaseOrderTotals(lines: readonly PurchaseOrderPdfLine[], charges: readonly PurchaseOrderPdfCharge[] = []) {
  const chargeAmounts = charges.reduce((sum, charge) => sum + amountOf(charge.amount), 0);
  return { subtotal: sumNet(lines) + chargeAmounts, total: sumInclTax(lines) + sumAdditionalCharges(charges) };
}

/** One purchase order to its supplier as a PDF file: its number, addressee, priced lines in the chosen columns, totals and terms. */
export function renderPurchaseOrderPdf(document: PurchaseOrderDocument): Uint8Array {
  const writer = new PdfWriter();
  const columns = document.columns ?? defaultPurchaseOrderColumns;
  writer.doc.setProperties({ title: document.subject || `Purchase Order ${document.poNumber}`, creator: document.firmName });
  letterhead(writer, document, "PURCHASE ORDER");
  writer.paragraph(`PO #${document.poNumber}`);
  writer.paragraph(`Date: ${dateText(document.date)}`);
  writer.gap(8);
  addressee(writer, { name: document.supplierName, address: document.supplierAddress, contactPerson: document.contactPersonName });
  writer.gap(8);
  if (document.subject) writer.paragraph(`Subject: ${document.subject}`, { bold: true });
  writer.gap(6);
  const rows = document.lines.map((line, index) => pricedRow({ ...line }, index, columns, { product: line.product, unit: line.unit ?? "" }));
  productTable(writer, { columns, rows, grandTotal: grandTotalOf(rows, columns) });
  writer.gap(8);
  for (const charge of document.charges ?? []) {
    const tax = amountOf(charge.taxRateInPercentage);
    writer.paragraph(`${charge.title}: ${money(amountOf(charge.amount))}${tax ? ` + ${tax}% tax` : ""}`, { size: 9 });
  }
  const totals = purchaseOrderTotals(document.lines, document.charges);
  writer.paragraph(`Subtotal (excl. tax): ${money(totals.subtotal)}`, { bold: true });
  writer.paragraph(`Total (incl. tax): ${money(totals.total)}`, { bold: true });
  termsAndSignature(writer, document.terms, document.firmName);
  return new Uint8Array(writer.doc.output("arraybuffer"));
}
