import { layoutLabelSheet, placeLabel } from "./labelSheetLayout";
import { qrPaperByKey } from "./qrPaperSizes";

describe("label sheet layout", () => {
  it.each([
    // paper, inches, labels, cell w × h, columns × rows, pages, orientation
    ["a4", 2, 20, 54.8, 72.8, 3, 3, 3, "portrait"],
    ["a4", 2, 9, 54.8, 72.8, 3, 3, 1, "portrait"],
    ["a4", 2, 10, 54.8, 72.8, 3, 3, 2, "portrait"],
    ["custom", 8, 3, 207.2, 225.2, 1, 1, 3, "portrait"],
    ["a4-half", 1, 12, 29.4, 47.4, 6, 2, 1, "landscape"],
    ["letter", 0.5, 1, 16.7, 34.7, 11, 7, 1, "portrait"],
  ] as const)("%s at %s in for %s labels", (paper, inches, count, cellWidth, cellHeight, columns, rows, pages, orientation) => {
    const layout = layoutLabelSheet(qrPaperByKey(paper), inches, count);
    expect(layout.cellWidth).toBeCloseTo(cellWidth, 6);
    expect(layout.cellHeight).toBeCloseTo(cellHeight, 6);
    expect([layout.columns, layout.rows, layout.labelsPerPage]).toEqual([columns, rows, columns * rows]);
    expect(layout.pages).toBe(pages);
    expect(layout.orientation).toBe(orientation);
  });

  it("centres the grid and fills each page row by row, then starts the next page", () => {
    const layout = layoutLabelSheet(qrPaperByKey("a4"), 2, 20);
    expect(layout.marginLeft).toBeCloseTo((210 - 3 * 56.8) / 2, 6);
    expect(layout.marginTop).toBeCloseTo((297 - 3 * 76.8) / 2, 6);

    const first = placeLabel(layout, 0);
    expect(first).toMatchObject({ page: 0 });
    expect(first.cellX).toBeCloseTo(19.8, 6);
    expect(first.nameBaseline).toBeCloseTo(first.cellY + 8, 6);
    expect(first.codeY).toBeCloseTo(first.cellY + 11, 6);
    expect(first.codeX).toBeCloseTo(first.cellX + 2, 6);
    expect(first.typeBaseline).toBeCloseTo(first.codeY + 50.8 + 6, 6);

    const fifth = placeLabel(layout, 4);
    expect(fifth.page).toBe(0);
    expect(fifth.cellX).toBeCloseTo(first.cellX + 56.8, 6);
    expect(fifth.cellY).toBeCloseTo(first.cellY + 76.8, 6);

    const tenth = placeLabel(layout, 9);
    expect(tenth.page).toBe(1);
    expect([tenth.cellX, tenth.cellY]).toEqual([first.cellX, first.cellY]);
    expect(placeLabel(layout, 19).page).toBe(2);
  });

  it.each([
    [0.5, 8, 6],
    [2, 9.144, 6.096],
    [4, 12, 9],
  ])("sizes the name and type text for %s in as %s and %s pt", (inches, nameSize, typeSize) => {
    const layout = layoutLabelSheet(qrPaperByKey("a4"), inches, 1);
    expect(layout.nameFontSize).toBeCloseTo(nameSize, 6);
    expect(layout.typeFontSize).toBeCloseTo(typeSize, 6);
  });
});
