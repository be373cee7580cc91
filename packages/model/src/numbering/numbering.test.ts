import {
  cleanTextSuffix,
  datePatterns,
  datePrefix,
  defaultDeliveryNumberFormat,
  defaultDocumentNumberFormat,
  defaultPoNumberFormat,
  deliveryNumberFormatSchema,
  documentNumberFormatSchema,
  formatDocumentNumber,
  formatPoNumber,
  formatRfqNumber,
  poNumberFormatSchema,
  readNumberFormat,
  revisionSuffix,
} from "./index";

// Local calendar days at noon, as the editors and the service see them.
const day = (year: number, month: number, date: number) => new Date(year, month - 1, date, 12);
const APRIL_24_2026 = day(2026, 4, 24);

describe("date prefix", () => {
  it("gives each pattern of the list on 24 April 2026", () => {
    expect(datePatterns.map((pattern) => [pattern, datePrefix(pattern, APRIL_24_2026)])).toEqual([
      ["none", ""],
      ["YYYY", "2026"],
      ["YY", "26"],
      ["MMYY", "0426"],
      ["MMYYYY", "042026"],
      ["YYYYMM", "202604"],
      ["DDMMYY", "240426"],
      ["DDMMYYYY", "24042026"],
      ["YYYYMMDD", "20260424"],
      ["FY-YY-YY", "FY-26-27"],
      ["FY-YYYY-YYYY", "FY-2026-2027"],
      ["YYYY-FY", "2627"],
    ]);
    expect(datePrefix("YYMM", APRIL_24_2026)).toBe("");
  });

  it.each([
    [day(2026, 3, 10), "FY-25-26", "FY-2025-2026", "2526"],
    [day(2027, 3, 31), "FY-26-27", "FY-2026-2027", "2627"],
    [day(2027, 4, 1), "FY-27-28", "FY-2027-2028", "2728"],
    [{ year: 2027, month: 3, day: 31 }, "FY-26-27", "FY-2026-2027", "2627"],
    [{ year: 2027, month: 4, day: 1 }, "FY-27-28", "FY-2027-2028", "2728"],
  ])("switches the financial year on 1 April (%s)", (time, short, long, digits) => {
    expect([datePrefix("FY-YY-YY", time), datePrefix("FY-YYYY-YYYY", time), datePrefix("YYYY-FY", time)]).toEqual([short, long, digits]);
  });

  it("takes the local day, not the UTC one, just after midnight", () => {
    expect(datePrefix("DDMMYYYY", new Date(2027, 3, 1, 0, 30))).toBe("01042027");
  });
});

describe("document numbers", () => {
  const format = (changes: Partial<typeof defaultDocumentNumberFormat>) => ({ ...defaultDocumentNumberFormat, ...changes });

  it.each([
    ["dash", format({ joiner: "-" }), 10234, 1, "2026-10234-R01"],
    ["slash", format({ joiner: "/" }), 10234, 1, "2026/10234/R01"],
    ["space", format({ joiner: " " }), 10234, 1, "2026 10234 R01"],
    ["no joiner", format({ joiner: "" }), 10234, 1, "202610234R01"],
    ["no prefix", format({ prefix: "none" }), 10234, 1, "10234-R01"],
    ["text suffix", format({ textSuffix: "GST" }), 10234, 1, "2026-10234-R01GST"],
    ["revision 0", format({}), 10234, 0, "2026-10234"],
    ["only the padded base", format({ prefix: "none", suffix: "none" }), 1, 1, "00001"],
    ["a base longer than its padding", format({ numberPadding: 2 }), 100, 1, "2026-100-R01"],
    ["padding 0 counts as 1", format({ prefix: "none", suffix: "none", numberPadding: 0 }), 7, 1, "7"],
    ["a negative, fractional base", format({ prefix: "none", suffix: "none", numberPadding: 3 }), -4.7, 1, "000"],
    ["the counter at its ceiling", format({}), 999_999_999 + 1, 1, "2026-1000000000-R01"],
    ["a text suffix with blanks", format({ textSuffix: "G S T 2026 extra" }), 5, 1, "2026-00005-R01GST2026extra"],
  ])("%s", (_label, numberFormat, base, revision, expected) => {
    expect(formatDocumentNumber(numberFormat, base, revision, APRIL_24_2026)).toBe(expected);
  });

  it.each([
    [27, ["R27", "R27", "RAA", "AA", ""]],
    [1, ["R01", "R1", "RA", "A", ""]],
    [28, ["R28", "R28", "RBB", "BB", ""]],
    [53, ["R53", "R53", "RAAA", "AAA", ""]],
    [100, ["R100", "R100", "RVVVV", "VVVV", ""]],
    [0, ["", "", "", "", ""]],
    [Number.NaN, ["", "", "", "", ""]],
  ])("revision %d in the styles RXX, R0X, RA, A and none", (revision, expected) => {
    expect(["RXX", "R0X", "RA", "A", "none"].map((style) => revisionSuffix(style, revision))).toEqual(expected);
  });
});

describe("RFQ and PO numbers", () => {
  const rfq = { prefix: "YYYY", numberPadding: 5, joiner: "-" } as const;

  it.each([
    [0, "2026-00042-A"],
    [25, "2026-00042-Z"],
    [26, "2026-00042-AA"],
    [27, "2026-00042-BB"],
    [-1, "2026-00042"],
  ])("RFQ letter index %d", (letterIndex, expected) => {
    expect(formatRfqNumber(rfq, 42, letterIndex, APRIL_24_2026)).toBe(expected);
  });

  it.each([
    ["date prefix", {}, "2026-0008"],
    ["static text, trimmed", { prefixMode: "static", prefixText: "  ACME/PO " }, "ACME/PO-0008"],
    ["static text of blanks", { prefixMode: "static", prefixText: "   " }, "0008"],
    ["revision suffix", { suffix: "RXX" }, "2026-0008-R01"],
  ] as const)("PO number with %s", (_label, changes, expected) => {
    expect(formatPoNumber({ ...defaultPoNumberFormat, ...changes }, 8, 1, APRIL_24_2026)).toBe(expected);
  });
});

describe("format schemas", () => {
  it("stores a text suffix without blanks, cut to 12 characters", () => {
    expect(cleanTextSuffix("G S T 2026 extra")).toBe("GST2026extra");
    expect(documentNumberFormatSchema.parse({ ...defaultDocumentNumberFormat, textSuffix: " G S T\t2026 extra more" }).textSuffix).toBe(
      "GST2026extra",
    );
  });

  it("forces the revision off for sample deliveries and delivery notes", () => {
    expect(deliveryNumberFormatSchema.parse({ ...defaultDocumentNumberFormat, suffix: "RA" }).suffix).toBe("none");
    expect(readNumberFormat(deliveryNumberFormatSchema, defaultDeliveryNumberFormat, { suffix: "RXX", prefix: "YY" })).toEqual({
      ...defaultDeliveryNumberFormat,
      prefix: "YY",
    });
  });

  it.each([
    ["an unknown pattern", { prefix: "YYMM" }],
    ["padding 0", { numberPadding: 0 }],
    ["padding 11", { numberPadding: 11 }],
    ["a fractional padding", { numberPadding: 2.5 }],
    ["an unknown revision style", { suffix: "R" }],
    ["an unknown joiner", { joiner: "_" }],
  ])("refuses %s", (_label, changes) => {
    expect(documentNumberFormatSchema.safeParse({ ...defaultDocumentNumberFormat, ...changes }).success).toBe(false);
  });

  it("refuses a static PO prefix over 30 characters", () => {
    expect(poNumberFormatSchema.safeParse({ ...defaultPoNumberFormat, prefixText: "x".repeat(30) }).success).toBe(true);
    expect(poNumberFormatSchema.safeParse({ ...defaultPoNumberFormat, prefixText: "x".repeat(31) }).success).toBe(false);
  });

  it("reads a damaged stored format field by field, defaults filling what is missing or wrong", () => {
    expect(readNumberFormat(documentNumberFormatSchema, defaultDocumentNumberFormat, { joiner: "/", numberPadding: 99 })).toEqual({
      ...defaultDocumentNumberFormat,
      joiner: "/",
    });
    expect(readNumberFormat(documentNumberFormatSchema, defaultDocumentNumberFormat, null)).toEqual(defaultDocumentNumberFormat);
  });
});
