import { MM_PER_INCH } from "./labelSize";
import type { QrPaperSize } from "./qrPaperSizes";

/** Millimetre measures of one label cell: the name band, a gap, the code, a gap and the type band. */
export const labelCellBands = { nameBand: 8, gap: 3, typeBand: 8, sidePadding: 2, columnGap: 2, rowGap: 4 } as const;

export type LabelSheetLayout = {
  orientation: "portrait" | "landscape";
  paperWidth: number;
  paperHeight: number;
  /** The code's side, mm. */
  codeSize: number;
  cellWidth: number;
  cellHeight: number;
  columns: number;
  rows: number;
  labelsPerPage: number;
  pages: number;
  marginLeft: number;
  marginTop: number;
  /** Font sizes in points. */
  nameFontSize: number;
  typeFontSize: number;
};

/** Where the parts of one label sit, mm from the page's top left corner. */
export type LabelPlacement = {
  page: number;
  cellX: number;
  cellY: number;
  centerX: number;
  /** Baseline of the name's last line. */
  nameBaseline: number;
  codeX: number;
  codeY: number;
  typeBaseline: number;
};

/** Lays a sheet of `labelCount` labels of `sizeInches` out on `paper`: a centred grid, one label per cell. */
export function layoutLabelSheet(paper: Pick<QrPaperSize, "widthMm" | "heightMm">, sizeInches: number, labelCount: number): LabelSheetLayout {
  const { nameBand, gap, typeBand, sidePadding, columnGap, rowGap } = labelCellBands;
  const paperWidth = paper.widthMm;
  const paperHeight = paper.heightMm;
  const codeSize = sizeInches * MM_PER_INCH;
  const cellWidth = codeSize + 2 * sidePadding;
  const cellHeight = nameBand + gap + codeSize + gap + typeBand;
  const columns = Math.max(1, Math.floor(paperWidth / (cellWidth + columnGap)));
  const rows = Math.max(1, Math.floor(paperHeight / (cellHeight + rowGap)));
  const labelsPerPage = columns * rows;
  return {
    orientation: paperWidth > paperHeight ? "landscape" : "portrait",
    paperWidth,
    paperHeight,
    codeSize,
    cellWidth,
    cellHeight,
    columns,
    rows,
    labelsPerPage,
    pages: Math.ceil(labelCount / labelsPerPage),
    marginLeft: (paperWidth - columns * (cellWidth + columnGap)) / 2,
    marginTop: (paperHeight - rows * (cellHeight + rowGap)) / 2,
    nameFontSize: Math.min(12, Math.max(8, codeSize * 0.18)),
    typeFontSize: Math.min(9, Math.max(6, codeSize * 0.12)),
  };
}

/** The page and positions of label `index` (0-based, in the given order) on a laid-out sheet. */
export function placeLabel(layout: LabelSheetLayout, index: number): LabelPlacement {
  const { nameBand, gap } = labelCellBands;
  const onPage = index % layout.labelsPerPage;
  const column = onPage % layout.columns;
  const row = Math.floor(onPage / layout.columns);
  const cellX = layout.marginLeft + column * (layout.cellWidth + labelCellBands.columnGap);
  const cellY = layout.marginTop + row * (layout.cellHeight + labelCellBands.rowGap);
  const codeY = cellY + nameBand + gap;
  return {
    page: Math.floor(index / layout.labelsPerPage),
    cellX,
    cellY,
    centerX: cellX + layout.cellWidth / 2,
    nameBaseline: cellY + nameBand,
    codeX: cellX + (layout.cellWidth - layout.codeSize) / 2,
    codeY,
    typeBaseline: codeY + layout.codeSize + 6,
  };
}
