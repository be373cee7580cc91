/** A paper the label sheet can be laid out on, in millimetres. */
export type QrPaperSize = { key: QrPaperKey; label: string; widthMm: number; heightMm: number };

export type QrPaperKey = "a4" | "a4-half" | "a4-quarter" | "letter" | "custom";

/** The papers of the label sheet, in the order the picker lists them; A4 is the default. */
export const qrPaperSizes: readonly QrPaperSize[] = [
  { key: "a4", label: "A4", widthMm: 210, heightMm: 297 },
  { key: "a4-half", label: "A4 Half", widthMm: 210, heightMm: 148.5 },
  { key: "a4-quarter", label: "A4 Quarter", widthMm: 105, heightMm: 148.5 },
  { key: "letter", label: "Letter", widthMm: 216, heightMm: 279 },
  { key: "custom", label: "Custom", widthMm: 76, heightMm: 76 },
];

export const defaultQrPaperKey: QrPaperKey = "a4";

/** The paper of a key; an unknown key gives the default paper. */
export function qrPaperByKey(key: string): QrPaperSize {
  return qrPaperSizes.find((paper) => paper.key === key) ?? qrPaperSizes[0]!;
}
