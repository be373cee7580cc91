import { dateText, quantityText } from "./document-text.ts";
import { htmlToPlainText } from "./html-to-plain-text.ts";
import { addressee, letterhead } from "./document-sections.ts";
import { CONTENT_WIDTH, PdfWriter } from "./pdf-writer.ts";
import { tableRow } from "./table-row.ts";

export interface RfqDocument {
  readonly firmName: string;
  readonly firmAddress: string;
  readonly rfqNo: string;
  readonly date: Date;
  readonly closingDate: Date | null;
  readonly supplierName: string;
  readonly contactPersonName: string;
  readonly lines: ReadonlyArray<{ product: string; description: string; quantity: number; unit: string; makes: string }>;
}

const SR_WIDTH = 24;
const QTY_WIDTH = 70;
const MAKE_WIDTH = 110;
const columns = [
  { width: SR_WIDTH },
  { width: CONTENT_WIDTH - SR_WIDTH - QTY_WIDTH - MAKE_WIDTH },
  { width: QTY_WIDTH, numeric: true },
  { width: MAKE_WIDTH },
];

/** One vendor's request for quotation as a PDF file: its lines, without prices. */
export function renderRfqPdf(document: RfqDocument): Uint8Array {
  const writer = new PdfWriter();
  const wrap = (content: string, index: number) => writer.wrap(content, columns[index]!.width - 6);
  writer.doc.setProperties({ title: `Request for Quotation ${document.rfqNo}`, creator: document.firmName });
  letterhead(writer, document, "REQUEST FOR QUOTATION");
  writer.paragraph(`RFQ No.: ${document.rfqNo}`);
  writer.paragraph(`Date: ${dateText(document.date)}`);
  if (document.closingDate) writer.paragraph(`Please quote by: ${dateText(document.closingDate)}`);
  writer.gap(8);
  addressee(writer, { name: document.supplierName, contactPerson: document.contactPersonName });
  writer.gap(8);
  writer.paragraph("Dear Sir/Ma'am,");
  writer.paragraph("Please send us your best offer for the items below.");
  writer.gap(6);
  writer.font(false, 8.5);
  tableRow(writer, columns, ["Sr", "Product", "Qty", "Make"].map(wrap), true);
  document.lines.forEach((line, index) => {
    const description = htmlToPlainText(line.description);
    const cells = [
      wrap(String(index + 1), 0),
      [...wrap(line.product, 1), ...(description ? wrap(description, 1) : [])],
      wrap(`${quantityText(line.quantity)} ${line.unit}`.trim(), 2),
      wrap(line.makes || "Any", 3),
    ];
    tableRow(writer, columns, cells, false);
  });
  writer.gap(18);
  writer.paragraph("Regards,");
  writer.paragraph(`For ${document.firmName}`);
  return new Uint8Array(writer.doc.output("arraybuffer"));
}
