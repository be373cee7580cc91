import type { PdfWriter } from "./pdf-writer.ts";

/** The firm's name and address at the top of a document, then the document's title. */
export function letterhead(writer: PdfWriter, firm: { firmName: string; firmAddress: string }, title: string): void {
  writer.paragraph(firm.firmName, { size: 16, bold: true });
  if (firm.firmAddress) writer.paragraph(firm.firmAddress, { size: 9 });
  writer.gap(10);
  writer.paragraph(title, { size: 13, bold: true });
}

/** The terms (when there are any) and the firm's signature block that close a priced document. */
export function termsAndSignature(writer: PdfWriter, terms: string | undefined, firmName: string): void {
  if (terms) {
    writer.gap(14);
    writer.paragraph("Terms & Conditions", { size: 11, bold: true });
    writer.paragraph(terms, { size: 9 });
  }
  writer.gap(18);
  writer.paragraph("Yours Faithfully,");
  writer.paragraph(`For ${firmName}`);
  writer.gap(24);
  writer.paragraph("Authorized Signatory");
}

/** Whom a document is addressed to: "To,", the party's name and address, and its contact person. */
export function addressee(writer: PdfWriter, party: { name: string; address?: string; contactPerson: string }): void {
  writer.paragraph("To,");
  writer.paragraph(party.name, { bold: true });
  if (party.address) writer.paragraph(party.address, { size: 9 });
  if (party.contactPerson) writer.paragraph(`Kind Attn: ${party.contactPerson}`);
}
