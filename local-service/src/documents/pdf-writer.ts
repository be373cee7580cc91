import { jsPDF } from "jspdf";
import { DOCUMENT_FONT, addDocumentFonts, drawText, wrapText } from "@vornhal/model/documents/pdfText";
import { documentFontFiles } from "./document-fonts.ts";

export const PAGE = { width: 595.28, height: 841.89, margin: 40 };
export const CONTENT_WIDTH = PAGE.width - 2 * PAGE.margin;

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
