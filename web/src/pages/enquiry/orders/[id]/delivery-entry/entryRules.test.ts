import { dayAtNoon } from "./entryDate";
import { emptyRow, entryLines, entryProblem, selectableLines, type EntryFields, type EntryRow } from "./entryRules";

const line = (id: string, quantity: number, deliveredQty: number) => ({
  _id: id,
  idOfProductCode: { _id: `code-${id}`, name: `CODE-${id}` },
  quantity,
  deliveredQty,
});
const placed = (key: string, productId: string, qty: number, extra: Partial<EntryRow> = {}): EntryRow => ({
  ...emptyRow(key),
  productId,
  qty,
  fromGodownId: "g",
  fromRoomId: "r",
  fromRackId: "k",
  ...extra,
});
const fields = (extra: Partial<EntryFields> = {}): EntryFields => ({
  mode: "delivery",
  deliveryDate: dayAtNoon("2026-12-18"),
  transportName: "Blue Dart",
  invoiceNumber: "INV-1",
  attachmentRequired: false,
  fileCount: 0,
  ...extra,
});

describe("the lines an entry may take", () => {
  it("offers nothing to deliver of a fully delivered order, and every delivered line for a return", () => {
    const order = { products: [line("a", 4, 4), line("b", 2, 2), { ...line("c", 3, 0), _id: undefined }] };
    expect(selectableLines(order, "delivery")).toEqual([]);
    expect(selectableLines(order, "return").map((l) => l._id)).toEqual(["a", "b"]);
  });
});

describe("the checks before an entry is sent", () => {
  const lines = [line("a", 5, 0), line("b", 10, 3)];
  it.each([
    ["no row with a line", [emptyRow("row-1")], fields(), "Select at least one product."],
    ["a row without its rack", [placed("row-1", "a", 1, { fromRackId: "" })], fields(), "CODE-a: select Godown → Room → Rack."],
    [
      "makes offered and none chosen",
      [
        placed("row-1", "a", 1, {
          makes: [
            { id: "m1", name: "Tata" },
            { id: "m2", name: "Jindal" },
          ],
        }),
      ],
      fields(),
      "CODE-a: select a make before submitting.",
    ],
    ["more than the line's limit in one row", [placed("row-1", "b", 8)], fields(), "CODE-b: qty must be 1 – 7."],
    [
      "5 remaining split 3 + 3",
      [placed("row-1", "a", 3), placed("row-2", "a", 3)],
      fields(),
      "CODE-a: total across rows is 6, but only 5 remaining.",
    ],
    [
      "3 delivered returned 2 + 2",
      [placed("row-1", "b", 2), placed("row-2", "b", 2)],
      fields({ mode: "return" }),
      "CODE-b: total across rows is 4, but only 3 can be returned.",
    ],
    ["a blank invoice number", [placed("row-1", "a", 1)], fields({ invoiceNumber: "  " }), "Transport name and invoice number are required."],
    [
      "the firm's rule without a file (delivery)",
      [placed("row-1", "a", 1)],
      fields({ attachmentRequired: true }),
      "Please attach a file before submitting — your firm requires an attachment for delivery receipts.",
    ],
    [
      "the firm's rule without a file (return)",
      [placed("row-1", "b", 1)],
      fields({ mode: "return", attachmentRequired: true, transportName: "", invoiceNumber: "" }),
      "Please attach a file before submitting — your firm requires an attachment for returns.",
    ],
    // A typed year the service would refuse: before 1900 (a two-digit year stays itself, not 19xx) or past 9999.
    [
      "a day in the year 50",
      [placed("row-1", "a", 1)],
      fields({ deliveryDate: dayAtNoon("0050-03-05") }),
      "Invoice Date: Must be a date from 1 Jan 1900 to 31 Dec 9999.",
    ],
    [
      "a return dated 31 Dec 1899",
      [placed("row-1", "b", 1)],
      fields({ mode: "return", deliveryDate: dayAtNoon("1899-12-31") }),
      "Return Invoice Date: Must be a date from 1 Jan 1900 to 31 Dec 9999.",
    ],
    [
      "a day past 9999",
      [emptyRow("row-1")],
      fields({ deliveryDate: Date.UTC(10000, 0, 1) }),
      "Invoice Date: Must be a date from 1 Jan 1900 to 31 Dec 9999.",
    ],
  ])("refuses %s", (_name, rows, entryFields, message) => {
    expect(entryProblem(rows, lines, entryFields)).toBe(message);
  });

  it("passes a complete entry and sends its lines with trimmed notes and makes only when there are any", () => {
    const rows = [
      placed("row-1", "a", 2, { note: "  fragile ", makeId: "m1", makes: [{ id: "m1", name: "Tata" }] }),
      placed("row-2", "b", 1, { note: "  " }),
      emptyRow("row-3"),
    ];
    expect(entryProblem(rows, lines, fields({ attachmentRequired: true, fileCount: 1 }))).toBeUndefined();
    expect(entryLines(rows)).toEqual([
      { productId: "a", quantity: 2, fromGodownId: "g", fromRoomId: "r", fromRackId: "k", note: "fragile", makeId: "m1" },
      { productId: "b", quantity: 1, fromGodownId: "g", fromRoomId: "r", fromRackId: "k" },
    ]);
  });
});
