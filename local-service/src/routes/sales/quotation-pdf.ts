import { jsPDF } from "jspdf";
import { DOCUMENT_FONT, addDocumentFonts, drawText, wrapText } from "@vornhal/model/documents/pdfText";
import { documentFontFiles } from "./document-fonts.ts";
import type { QuotationDocument, QuotationRow } from "./quotation-document.ts";
import { firmTimeZone } from "../../util/firm-day.ts";

export const PAGE = { width: 595.28, height: 841.89, margin: 40 };
export const CONTENT_WIDTH = PAGE.width - 2 * PAGE.margin;
const LINE = 12;
const MIN_PRODUCT_WIDTH = 110;

/** What a priced product table prints: its rows, the chosen columns and the grand total. */
export type PricedTable = Pick<QuotationDocument, "columns" | "rows" | "grandTotal">;

export const money = (value: number) => value.toLocaleString("en-IN", { minimumFractionDigits: 2, maximumFractionDigits: 2 });
export const quantityText = (value: number) => value.toLocaleString("en-IN", { maximumFractionDigits: 3 });
/** "dd/mm/yyyy" of the firm's day of a time. */
export const dateText = (date: Date) => date.toLocaleDateString("en-GB", { day: "2-digit", month: "2-digit", year: "numeric", timeZone: firmTimeZone });

interface Column {
  readonly header: string;
  readonly width: number;
  readonly value: (row: QuotationRow) => string;
  readonly numeric?: boolean;
}

/** The table's columns as the sender chose them; the product column takes the width left over. */
function tableColumns(document: PricedTable): Column[] {
  const { columns } = document;
  const chosen: Array<Column | false> = [
    columns.srNo && { header: "Sr", width: 24, value: (row) => String(row.srNo) },
    columns.qty && { header: "Qty", width: 52, value: (row) => `${quantityText(row.quantity)} ${row.unit}`.trim(), numeric: true },
    columns.unitPrice && { header: "Unit Price", width: 62, value: (row) => money(row.unitPrice), numeric: true },
    columns.discount && { header: "Disc %", width: 38, value: (row) => quantityText(row.discount), numeric: true },
    columns.rate && { header: "Disc. Price", width: 62, value: (row) => money(row.rate), numeric: true },
    columns.amount && { header: "Amount", width: 66, value: (row) => money(row.amount), numeric: true },
    columns.tax && { header: "Tax %", width: 34, value: (row) => quantityText(row.taxRate), numeric: true },
    columns.tax && { header: "Tax Amt", width: 58, value: (row) => money(row.taxAmount), numeric: true },
    columns.total && { header: "Total", width: 70, value: (row) => money(row.total), numeric: true },
  ];
  const wanted = chosen.filter((column): column is Column => Boolean(column));
  // With every column on, the figures give up some width so the table keeps within the margins.
  const wantedWidth = wanted.reduce((sum, column) => sum + column.width, 0);
  const scale = Math.min(1, (CONTENT_WIDTH - MIN_PRODUCT_WIDTH) / wantedWidth);
  const fixed = wanted.map((column) => ({ ...column, width: column.width * scale }));
  const productWidth = CONTENT_WIDTH - wantedWidth * scale;
  const product: Column = { header: "Product", width: productWidth, value: (row) => row.product };
  return columns.srNo ? [fixed[0]!, product, ...fixed.slice(1)] : [product, ...fixed];
}

/** Writes top to bottom, starting a new page when the next block would not fit. */
export class PdfWriter {
  readonly doc = new jsPDF({ unit: "pt", format: "a4", compress: true });
  y = PAGE.margin;

  constructor() {
    addDocumentFonts(this.doc, documentFontFiles());
  }

  font(bold: boolean, size: number): void {
    this.doc.setFont(DOCUMENT_FONT, bold ? "bold" : "normal").setFontSize(size);
  }

  /** The text's lines at most `width` wide in the current font. */
  wrap(content: string, width: number): string[] {
    return wrapText(this.doc, content, width);
  }

  newPage(): void {
    this.doc.addPage();
    this.y = PAGE.margin;
  }

  ensure(height: number): void {
    if (this.y + height > PAGE.height - PAGE.margin) this.newPage();
  }

  paragraph(content: string, options: { size?: number; bold?: boolean; x?: number; width?: number } = {}): void {
    const { size = 10, bold = false, x = PAGE.margin, width = CONTENT_WIDTH } = options;
    this.font(bold, size);
    for (const line of this.wrap(content, width)) {
      this.ensure(size + 2);
      drawText(this.doc, line, x, this.y + size);
      this.y += size + 2;
    }
  }

  gap(points: number): void {
    this.y += points;
  }
}

const rowHeight = (lines: number) => lines * LINE + 6;
const linesOnAPage = Math.floor((PAGE.height - 2 * PAGE.margin - rowHeight(0)) / LINE);

function drawRowPart(writer: PdfWriter, columns: ReadonlyArray<Pick<Column, "width" | "numeric">>, cells: readonly string[][]): void {
  const { doc } = writer;
  const height = rowHeight(Math.max(...cells.map((lines) => lines.length)));
  let x = PAGE.margin;
  columns.forEach((column, index) => {
    doc.rect(x, writer.y, column.width, height);
    (cells[index] ?? []).forEach((line, lineIndex) => {
      const baseline = writer.y + 3 + LINE * (lineIndex + 1) - 3;
      if (column.numeric) drawText(doc, line, x + column.width - 3, baseline, "right");
      else drawText(doc, line, x + 3, baseline);
    });
    x += column.width;
  });
  writer.y += height;
}

/**
 * One row of boxed cells. A row that fits on a page is kept whole (on the next page when this
 * one is too full); a taller one fills the page and goes on on the next, as often as it needs.
 */
export function tableRow(writer: PdfWriter, columns: ReadonlyArray<Pick<Column, "width" | "numeric">>, cells: readonly string[][], bold: boolean): void {
  writer.font(bold, 8.5);
  let rest = columns.map((_column, index) => cells[index] ?? []);
  const tallest = () => Math.max(...rest.map((lines) => lines.length));
  if (tallest() <= linesOnAPage) writer.ensure(rowHeight(tallest()));
  for (;;) {
    const room = Math.floor((PAGE.height - PAGE.margin - writer.y - rowHeight(0)) / LINE);
    if (tallest() <= room) {
      drawRowPart(writer, columns, rest);
      return;
    }
    if (room > 0) {
      drawRowPart(writer, columns, rest.map((lines) => lines.slice(0, room)));
      rest = rest.map((lines) => lines.slice(room));
    }
    writer.newPage();
  }
}

/** The priced lines in the chosen columns, with the grand total row when it is on. */
export function productTable(writer: PdfWriter, document: PricedTable): void {
  const columns = tableColumns(document);
  const wrap = (content: string, column: Column) => writer.wrap(content, column.width - 6);
  writer.font(false, 8.5);
  tableRow(writer, columns, columns.map((column) => wrap(column.header, column)), true);
  for (const row of document.rows) {
    const cells = columns.map((column) => {
      if (column.header !== "Product") return wrap(column.value(row), column);
      return [...wrap(row.product, column), ...(row.description ? wrap(row.description, column) : [])];
    });
    tableRow(writer, columns, cells, false);
  }
  if (document.columns.showGrandTotal) {
    const underTotal = columns.findIndex((column) => column.header === "Total");
    const underAmount = columns.findIndex((column) => column.header === "Amount");
    const sumAt = underTotal >= 0 ? underTotal : underAmount >= 0 ? underAmount : columns.length - 1;
    const labelAt = sumAt > 0 ? sumAt - 1 : -1;
    const cells = columns.map((_column, index) => (index === sumAt ? [money(document.grandTotal)] : index === labelAt ? ["Grand Total"] : [""]));
    tableRow(writer, columns, cells, true);
  }
}

/** The quotation as a PDF file. */
export function renderQuotationPdf(document: QuotationDocument): Uint8Array {
  const writer = new PdfWriter();
  writer.doc.setProperties({ title: document.subject || `Quotation ${document.numberText}`, creator: document.firmName });
  writer.paragraph(document.firmName, { size: 16, bold: true });
  if (document.firmAddress) writer.paragraph(document.firmAddress, { size: 9 });
  writer.gap(10);
  writer.paragraph("QUOTATION", { size: 13, bold: true });
  writer.paragraph(`Quotation No.: ${document.numberText}`);
  writer.paragraph(`Date: ${dateText(document.date)}`);
  if (document.enquiryNo) writer.paragraph(`Your Enquiry No.: ${document.enquiryNo}`);
  writer.gap(8);
  writer.paragraph("To,");
  writer.paragraph(document.customerName, { bold: true });
  if (document.customerAddress) writer.paragraph(document.customerAddress, { size: 9 });
  if (document.contactPerson) writer.paragraph(`Kind Attn: ${document.contactPerson}`);
  writer.gap(8);
  if (document.subject) writer.paragraph(`Subject: ${document.subject}`, { bold: true });
  writer.gap(6);
  writer.paragraph("Dear Sir/Ma'am,");
  writer.gap(6);
  productTable(writer, document);
  if (document.terms) {
    writer.gap(14);
    writer.paragraph("Terms & Conditions", { size: 11, bold: true });
    writer.paragraph(document.terms, { size: 9 });
  }
  writer.gap(18);
  writer.paragraph("Yours Faithfully,");
  writer.paragraph(`For ${document.firmName}`);
  writer.gap(24);
  writer.paragraph("Authorized Signatory");
  return new Uint8Array(writer.doc.output("arraybuffer"));
}
