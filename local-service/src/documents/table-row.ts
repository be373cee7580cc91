import { drawText } from "@vornhal/model/documents/pdfText";
import { PAGE, type PdfWriter } from "./pdf-writer.ts";

const LINE = 12;

/** A table column as the row drawer needs it: its width, and whether its figures align right. */
export interface TableColumn {
  readonly width: number;
  readonly numeric?: boolean;
}

const rowHeight = (lines: number) => lines * LINE + 6;
const linesOnAPage = Math.floor((PAGE.height - 2 * PAGE.margin - rowHeight(0)) / LINE);

function drawRowPart(writer: PdfWriter, columns: readonly TableColumn[], cells: readonly string[][]): void {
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
export function tableRow(writer: PdfWriter, columns: readonly TableColumn[], cells: readonly string[][], bold: boolean): void {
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
      drawRowPart(
        writer,
        columns,
        rest.map((lines) => lines.slice(0, room)),
      );
      rest = rest.map((lines) => lines.slice(room));
    }
    writer.newPage();
  }
}
