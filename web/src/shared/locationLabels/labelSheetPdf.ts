import { jsPDF } from "jspdf";
import { DOCUMENT_FONT, addDocumentFonts, drawText, textWidth, wrapText, type DocumentFontFiles } from "@vornhal/model/documents/pdfText";
import type { LabelLocation } from "./labelLocation";
import { layoutLabelSheet, placeLabel, type LabelSheetLayout } from "./labelSheetLayout";
import type { QrPaperSize } from "./qrPaperSizes";

const POINTS_PER_MM = 72 / 25.4;
const LINE_HEIGHT_FACTOR = 1.15;
const MAX_NAME_LINES = 2;
const TYPE_GREY = 100;

export type LabelSheetInput = {
  locations: readonly LabelLocation[];
  sizeInches: number;
  paper: Pick<QrPaperSize, "widthMm" | "heightMm">;
  /** PNG bytes of a location's code (drawn at print resolution). */
  codeImage: (location: LabelLocation) => Promise<Uint8Array>;
  /** The bold face of the names (any script the app shows). */
  font: DocumentFontFiles;
};

/**
 * The name's lines, wrapped to the cell's width. A long name keeps to two lines (the second
 * shortened) so that it stays in its band above the code instead of running over it.
 */
function nameLines(doc: jsPDF, name: string, width: number): string[] {
  const lines = wrapText(doc, name, width).filter((line) => line !== "");
  if (lines.length <= MAX_NAME_LINES) return lines;
  const kept = lines.slice(0, MAX_NAME_LINES);
  let last = `${kept[MAX_NAME_LINES - 1]}...`;
  while (last.length > 3 && textWidth(doc, last) > width) last = `${last.slice(0, -4)}...`;
  kept[MAX_NAME_LINES - 1] = last;
  return kept;
}

function drawLabel(doc: jsPDF, layout: LabelSheetLayout, index: number, location: LabelLocation, png: Uint8Array): void {
  const place = placeLabel(layout, index);

  doc.setFont(DOCUMENT_FONT, "bold");
  doc.setFontSize(layout.nameFontSize);
  doc.setTextColor(0, 0, 0);
  const lines = nameLines(doc, location.name, layout.cellWidth);
  const lineHeight = (layout.nameFontSize * LINE_HEIGHT_FACTOR) / POINTS_PER_MM;
  lines.forEach((line, lineIndex) => {
    const baseline = place.nameBaseline - (lines.length - 1 - lineIndex) * lineHeight;
    drawText(doc, line, place.centerX, baseline, "center");
  });

  doc.addImage(png, "PNG", place.codeX, place.codeY, layout.codeSize, layout.codeSize, `label-${index}`, "FAST");

  doc.setFont("helvetica", "normal");
  doc.setFontSize(layout.typeFontSize);
  doc.setTextColor(TYPE_GREY, TYPE_GREY, TYPE_GREY);
  doc.text(location.locationType.toUpperCase(), place.centerX, place.typeBaseline, { align: "center" });
}

/** A PDF sheet with one label per location, in the given order, laid out on the chosen paper. */
export async function buildLabelSheetPdf({ locations, sizeInches, paper, codeImage, font }: LabelSheetInput): Promise<ArrayBuffer> {
  if (locations.length === 0) throw new Error("A label sheet needs at least one location");
  const layout = layoutLabelSheet(paper, sizeInches, locations.length);
  const format: [number, number] = [layout.paperWidth, layout.paperHeight];
  const doc = new jsPDF({ unit: "mm", format, orientation: layout.orientation, compress: true });
  addDocumentFonts(doc, font);
  for (const [index, location] of locations.entries()) {
    const page = placeLabel(layout, index).page;
    if (page > 0 && index % layout.labelsPerPage === 0) doc.addPage(format, layout.orientation);
    drawLabel(doc, layout, index, location, await codeImage(location));
  }
  return doc.output("arraybuffer");
}
