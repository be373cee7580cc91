import { buildStaffQuotation, normaliseCurrency } from "./buildStaffQuotation";
import { initialFormState, offeredLines, type EventLineItem, type QuotationSource } from "./quotationFormState";
import { quotationVersions } from "./revisionVersions";
import { takeNewFiles } from "./takeNewFiles";

const LINES: EventLineItem[] = [
  { _id: "l1", quantity: 10, productCode: { productCode: "MSP-25" } },
  { _id: "l2", quantity: 4, productCode: { productCode: "PVC-EL" } },
  { _id: "l3", quantity: 1, productCode: { productCode: "PUMP" } },
];

const sized = (name: string, size: number) => {
  const file = new File(["x"], name);
  Object.defineProperty(file, "size", { value: size });
  return file;
};

describe("building the staff quotation", () => {
  it.each([
    ["usd", "USD"],
    ["rupees", "RUP"],
    ["", "INR"],
    ["  ", "INR"],
  ])("sends the currency %j as %j", (typed, sent) => {
    expect(normaliseCurrency(typed)).toBe(sent);
  });

  it("offers only the vendor's lines, in the event's order, and sends a no-bid at rate 0", () => {
    const lines = offeredLines(LINES, ["l3", "l1"]);
    expect(lines.map((line) => line._id)).toEqual(["l1", "l3"]);
    const state = initialFormState(null, lines);
    state.lines.l1 = { ...state.lines.l1!, rate: "120", taxRatePercent: 18, discountPercent: "2.5" };
    state.lines.l3 = { ...state.lines.l3!, rate: "55", isNoBid: true };
    state.dateOfOffer = "2026-03-05";
    const built = buildStaffQuotation(state, lines);
    if (!built.ok) throw new Error(built.message);
    expect(built.quotation.lines).toEqual([
      { lineItemId: "l1", rate: 120, taxRatePercent: 18, discountPercent: 2.5, deliveryDays: null, remarks: "", isNoBid: false },
      { lineItemId: "l3", rate: 0, taxRatePercent: 0, discountPercent: 0, deliveryDays: null, remarks: "", isNoBid: true },
    ]);
    expect(built.quotation.currency).toBe("INR");
    // Noon of the picked day in Kolkata.
    expect(new Date(built.quotation.dateOfOffer!).toISOString()).toBe("2026-03-05T06:30:00.000Z");
  });

  it.each([
    ["no rate", ""],
    ["a negative rate", "-1"],
    ["text", "abc"],
    ["a rate past the model's bound", "1e13"],
  ])("stops on %s with the line's message", (_case, rate) => {
    const state = initialFormState(null, LINES);
    for (const id of ["l1", "l2", "l3"]) state.lines[id] = { ...state.lines[id]!, rate: "10" };
    state.lines.l2 = { ...state.lines.l2!, rate };
    expect(buildStaffQuotation(state, LINES)).toEqual({ ok: false, message: "Invalid rate on a line" });
  });

  it("holds delivery and validity days to the model's bound", () => {
    const state = initialFormState(null, LINES);
    for (const id of ["l1", "l2", "l3"]) state.lines[id] = { ...state.lines[id]!, rate: "10" };
    state.validityDays = "1e308";
    expect(buildStaffQuotation(state, LINES)).toEqual({ ok: false, message: "Validity (days): Must be at most 36500" });
  });

  it("refuses a vendor with no offered lines", () => {
    const lines = offeredLines(LINES, ["elsewhere"]);
    expect(buildStaffQuotation(initialFormState(null, lines), lines)).toEqual({ ok: false, message: "No lines to submit" });
  });

  it("keeps the files of the quotation it edits, listed by _id", () => {
    const source: QuotationSource = {
      currency: "usd",
      attachments: ["f1", "f2", "f3"],
      attachmentFiles: [
        { _id: "f1", filename: "offer.pdf", size: 2048 },
        { _id: "f2", filename: "drawing.png", size: 10 },
      ],
      lines: [{ lineItemId: "l1", rate: 405, taxRatePercent: 12, discountPercent: 2, isNoBid: false, remarks: "ISI" }],
    };
    const state = initialFormState(source, [LINES[0]!]);
    expect(state.attachments).toEqual([
      { id: "f1", filename: "offer.pdf", size: 2048 },
      { id: "f2", filename: "drawing.png", size: 10 },
      { id: "f3", filename: "Attachment" },
    ]);
    expect(state.lines.l1).toEqual({ rate: "405", taxRatePercent: 12, discountPercent: "2", remarks: "ISI", isNoBid: false });
    const built = buildStaffQuotation(state, [LINES[0]!]);
    expect(built.ok && built.quotation.attachments).toEqual(["f1", "f2", "f3"]);
    expect(built.ok && built.quotation.currency).toBe("USD");
  });
});

describe("adding files to the quotation", () => {
  it("refuses the whole batch when it would pass ten files", () => {
    expect(takeNewFiles([sized("a.pdf", 1), sized("b.pdf", 1)], 9)).toEqual({ skipped: [], upload: [], refusal: "Maximum 10 attachments allowed" });
    expect(takeNewFiles([sized("a.pdf", 1)], 9).upload).toHaveLength(1);
  });

  it("takes a file of exactly 50 MB and skips one a byte larger, before counting", () => {
    const exact = sized("exact.pdf", 52_428_800);
    const over = sized("over.pdf", 52_428_801);
    expect(takeNewFiles([exact, over], 9)).toEqual({ skipped: [over], upload: [exact] });
  });
});

describe("numbering quotation versions", () => {
  it("numbers the current quotation and the history newest first, counting down", () => {
    const older = { submittedAt: 100, submittedVia: "token" as const, quotationNo: "A" };
    const middle = { submittedAt: 200, submittedVia: "staff" as const, quotationNo: "B" };
    const current = { submittedAt: 300, submittedVia: "staff" as const, quotationNo: "C" };
    expect(quotationVersions([middle, older], current).map((v) => [v.number, v.quotation.quotationNo, v.isCurrent])).toEqual([
      [3, "C", true],
      [2, "B", false],
      [1, "A", false],
    ]);
    expect(quotationVersions([], null)).toEqual([]);
  });
});
