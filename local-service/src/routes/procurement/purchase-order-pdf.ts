import { CONTENT_WIDTH, PdfWriter, dateText, quantityText, tableRow } from "../sales/quotation-pdf.ts";

export interface PurchaseOrderDocument {
  readonly firmName: string;
  readonly firmAddress: string;
  readonly poNumber: string;
  readonly date: Date;
  readonly supplierName: string;
  readonly contactPersonName: string;
  readonly lines: ReadonlyArray<{ product: string; quantity: number; pricePerUnit: number }>;
}

const SR_WIDTH = 24;
const QTY_WIDTH = 80;
const RATE_WIDTH = 90;
const columns = [
  { width: SR_WIDTH },
  { width: CONTENT_WIDTH - SR_WIDTH - QTY_WIDTH - RATE_WIDTH },
  { width: QTY_WIDTH, numeric: true },
  { width: RATE_WIDTH, numeric: true },
];

const rateText = (value: number) => value.toLocaleString("en-IN", { minimumFractionDigits: 2, maximumFractionDigits: 2 });

/** One purchase order to its supplier as a PDF file: its number, addressee and priced lines. */
export function renderPurchaseOrderPdf(document: PurchaseOrderDocument): Uint8Array {
  const writer = new PdfWriter();
  const wrap = (content: string, index: number) => writer.doc.splitTextToSize(content, columns[index]!.width - 6) as string[];
  writer.doc.setProperties({ title: `Purchase Order ${document.poNumber}`, creator: document.firmName });
  writer.paragraph(document.firmName, { size: 16, bold: true });
  if (document.firmAddress) writer.paragraph(document.firmAddress, { size: 9 });
  writer.gap(10);
  writer.paragraph("PURCHASE ORDER", { size: 13, bold: true });
  writer.paragraph(`PO No.: ${document.poNumber}`);
  writer.paragraph(`Date: ${dateText(document.date)}`);
  writer.gap(8);
  writer.paragraph("To,");
  writer.paragraph(document.supplierName, { bold: true });
  if (document.contactPersonName) writer.paragraph(`Kind Attn: ${document.contactPersonName}`);
  writer.gap(8);
  writer.doc.setFontSize(8.5);
  tableRow(writer, columns, ["Sr", "Product", "Qty", "Rate"].map(wrap), true);
  document.lines.forEach((line, index) => {
    tableRow(writer, columns, [wrap(String(index + 1), 0), wrap(line.product, 1), wrap(quantityText(line.quantity), 2), wrap(rateText(line.pricePerUnit), 3)], false);
  });
  writer.gap(18);
  writer.paragraph(`For ${document.firmName}`);
  return new Uint8Array(writer.doc.output("arraybuffer"));
}
