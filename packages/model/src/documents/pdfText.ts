/**
 * Text in the PDF documents (jsPDF) in every script the app shows: an embedded Unicode font
 * for Latin, the rupee sign and Devanagari, Helvetica for the few Latin-1 signs that font
 * lacks (², ½, ±, µ), and "?" for a character neither has. jsPDF cuts a text short at the first
 * character its font has no glyph for, so nothing reaches it unchecked.
 *
 * jsPDF places each character's own glyph and does not shape complex scripts: Devanagari
 * conjuncts print with a visible virama, but the text stays whole and searchable.
 */

/** The part of a jsPDF document that writing text uses. */
export interface PdfTextDocument {
  addFileToVFS(fileName: string, data: string): unknown;
  addFont(fileName: string, fontName: string, fontStyle: string): unknown;
  setFont(fontName: string, fontStyle?: string): unknown;
  getFont(): { fontName: string; fontStyle: string; metadata?: unknown };
  getTextWidth(text: string): number;
  text(text: string, x: number, y: number, options?: { align?: "left" | "center" | "right" }): unknown;
}

export type DocumentFontStyle = "normal" | "bold";
/** TrueType files of the document font by style. */
export type DocumentFontFiles = Partial<Record<DocumentFontStyle, Uint8Array>>;
export type TextAlign = "left" | "center" | "right";

export const DOCUMENT_FONT = "NotoSansDevanagari";
const FALLBACK_FONT = "helvetica";
const MISSING = "?";

const binaryStrings = new WeakMap<Uint8Array, string>();

/** jsPDF's virtual file system takes a font file as a binary string: made once for each font file, not for each document. */
function binaryString(bytes: Uint8Array): string {
  let binary = binaryStrings.get(bytes);
  if (binary !== undefined) return binary;
  binary = "";
  const chunk = 0x8000;
  for (let start = 0; start < bytes.length; start += chunk) binary += String.fromCharCode(...bytes.subarray(start, start + chunk));
  binaryStrings.set(bytes, binary);
  return binary;
}

/** Embeds the document font in the given styles and makes it the current font. */
export function addDocumentFonts(doc: PdfTextDocument, files: DocumentFontFiles): void {
  for (const [style, bytes] of Object.entries(files) as Array<[DocumentFontStyle, Uint8Array | undefined]>) {
    if (!bytes) continue;
    const fileName = `${DOCUMENT_FONT}-${style}.ttf`;
    doc.addFileToVFS(fileName, binaryString(bytes));
    doc.addFont(fileName, DOCUMENT_FONT, style);
  }
  const first = Object.keys(files)[0];
  if (first) doc.setFont(DOCUMENT_FONT, first);
}

type GlyphLookup = { characterToGlyph?: (code: number) => number };

/** Helvetica in jsPDF prints Latin-1 (WinAnsi) characters only. */
const inLatin1 = (code: number) => (code >= 0x20 && code <= 0x7e) || (code >= 0xa0 && code <= 0xff);

interface Run {
  readonly font: string;
  readonly text: string;
}

/**
 * The text cut into pieces of one font each: the current font where it has the glyph, else
 * Helvetica for Latin-1, else "?" in the current font. Control characters become blanks.
 */
function runsOf(doc: PdfTextDocument, text: string): Run[] {
  const current = doc.getFont();
  const glyphs = current.metadata as GlyphLookup | undefined;
  const hasGlyph = glyphs?.characterToGlyph ? (code: number) => code <= 0xffff && glyphs.characterToGlyph!(code) !== 0 : inLatin1;
  const runs: Array<{ font: string; text: string }> = [];
  for (const character of text.replace(/[\u0000-\u001f\u007f-\u009f]/g, " ")) {
    const code = character.codePointAt(0)!;
    const [font, printed] = hasGlyph(code)
      ? [current.fontName, character]
      : inLatin1(code)
        ? [FALLBACK_FONT, character]
        : [current.fontName, MISSING];
    const last = runs[runs.length - 1];
    if (last?.font === font) last.text += printed;
    else runs.push({ font, text: printed });
  }
  return runs;
}

/** Runs the step with the run's font set, then goes back to the document font. */
function inFont<T>(doc: PdfTextDocument, font: string, step: () => T): T {
  const { fontName, fontStyle } = doc.getFont();
  if (font === fontName) return step();
  doc.setFont(font, fontStyle);
  try {
    return step();
  } finally {
    doc.setFont(fontName, fontStyle);
  }
}

const runWidth = (doc: PdfTextDocument, run: Run) => inFont(doc, run.font, () => doc.getTextWidth(run.text));

/** The width of one line in the current font and size, in the document's unit. */
export function textWidth(doc: PdfTextDocument, text: string): number {
  return runsOf(doc, text).reduce((sum, run) => sum + runWidth(doc, run), 0);
}

/** Draws one line at the baseline y, aligned on x. */
export function drawText(doc: PdfTextDocument, text: string, x: number, y: number, align: TextAlign = "left"): void {
  const runs = runsOf(doc, text);
  if (runs.length === 1 && runs[0]!.font === doc.getFont().fontName) {
    doc.text(runs[0]!.text, x, y, { align });
    return;
  }
  const widths = runs.map((run) => runWidth(doc, run));
  const total = widths.reduce((sum, width) => sum + width, 0);
  let left = align === "right" ? x - total : align === "center" ? x - total / 2 : x;
  runs.forEach((run, index) => {
    inFont(doc, run.font, () => doc.text(run.text, left, y));
    left += widths[index]!;
  });
}

const graphemes = new Intl.Segmenter(undefined, { granularity: "grapheme" });

/** A word wider than the line, broken between letters (never inside a letter with its marks). */
function breakWord(doc: PdfTextDocument, word: string, width: number): string[] {
  const pieces: string[] = [];
  let piece = "";
  for (const { segment } of graphemes.segment(word)) {
    if (piece && textWidth(doc, piece + segment) > width) {
      pieces.push(piece);
      piece = "";
    }
    piece += segment;
  }
  if (piece) pieces.push(piece);
  return pieces;
}

/**
 * The text wrapped to lines no wider than `width` in the current font and size: line breaks
 * are kept (an empty line stays empty), words move to the next line whole unless one alone is
 * wider than a line.
 */
export function wrapText(doc: PdfTextDocument, text: string, width: number): string[] {
  const lines: string[] = [];
  const blank = textWidth(doc, " ");
  for (const paragraph of text.split(/\r\n|\r|\n/)) {
    let line = "";
    let lineWidth = 0;
    for (const word of paragraph.split(" ").filter(Boolean)) {
      const wordWidth = textWidth(doc, word);
      if (line && lineWidth + blank + wordWidth <= width) {
        line += ` ${word}`;
        lineWidth += blank + wordWidth;
        continue;
      }
      if (line) lines.push(line);
      const pieces = wordWidth > width ? breakWord(doc, word, width) : [word];
      lines.push(...pieces.slice(0, -1));
      line = pieces[pieces.length - 1]!;
      lineWidth = textWidth(doc, line);
    }
    lines.push(line);
  }
  return lines;
}
