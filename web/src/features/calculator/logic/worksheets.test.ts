import { describe, expect, it } from "vitest";
import { amountInWords } from "./amountInWords";
import { computeDiscount } from "./discount";
import { atNoon, computeFinance, monthlyInstalment } from "./finance";
import { formatDisplay, formatMoney, formatNumber } from "./formatters";
import { computeGst } from "./gst";
import { computeMensuration } from "./mensuration";
import { computeNumberTool, roundToStep } from "./numberTools";
import { convertUnit, computeUnits } from "./units";
import { parseAmount, type ResultValue, type WorksheetOutcome, type WorksheetResult } from "./worksheet";

function result(outcome: WorksheetOutcome): WorksheetResult {
  if (outcome.status !== "ready") throw new Error(`expected a result, got a preview of ${outcome.preview.label}`);
  return outcome.result;
}

function row(outcome: WorksheetOutcome, label: string): ResultValue {
  const found = result(outcome)
    .sections.flatMap((s) => s.rows)
    .find((r) => r.label === label);
  if (!found) throw new Error(`no row ${label}`);
  return found.value;
}

describe("display formats", () => {
  it.each([
    [formatMoney(1180), "1,180.00"],
    [formatMoney(12345678.5), "1,23,45,678.50"],
    [formatMoney(Number.NaN), "—"],
    [formatNumber(1234567.1234567), "12,34,567.123457"],
    [formatNumber(0.0000001, 6), "1.0000e-7"],
    [formatNumber(undefined), "—"],
    [formatNumber(-0.0000001, 2), "-1.0000e-7"],
    [formatDisplay(0.1 + 0.2), "0.3"],
    [formatDisplay(1e15), "1.00000000e+15"],
    [formatDisplay(1e-10), "1.00000000e-10"],
    [formatDisplay(0.000000123), "0.000000123"],
    [formatDisplay(-0), "0"],
    [formatDisplay(Infinity), "Error"],
  ])("%s is %s", (actual, expected) => {
    expect(actual).toBe(expected);
  });

  it("reads typed amounts with Indian grouping and refuses junk", () => {
    expect(parseAmount("1,00,000")).toBe(100000);
    expect(parseAmount(" -2.5 ")).toBe(-2.5);
    expect(parseAmount("")).toBeUndefined();
    expect(parseAmount("12abc")).toBeUndefined();
    expect(parseAmount("1e5")).toBeUndefined();
  });
});

describe("discount worksheet", () => {
  it("chains 10% and 5% into 14.5%, against a straight sum of 15%", () => {
    const outcome = computeDiscount("chainedDiscounts", { listPrice: 1000, discounts: [10, undefined, 5] });
    expect(result(outcome).value.value).toBeCloseTo(14.5, 10);
    expect(row(outcome, "Straight sum").value).toBe(15);
    expect(row(outcome, "Discounts applied").value).toBe("10% + 5%");
    expect(row(outcome, "Net price").value).toBeCloseTo(855, 10);
  });

  it("nets a discount per unit and for a quantity", () => {
    const outcome = computeDiscount("priceAfterDiscount", { listPrice: 250, discount: 12.5, quantity: 4 });
    expect(result(outcome).value.value).toBe(218.75);
    expect(result(outcome).caption).toBe("12.5% off 250.00");
    expect(row(outcome, "Net total for 4 qty").value).toBe(875);
    expect(row(outcome, "Total discount given").value).toBe(125);
    const single = computeDiscount("priceAfterDiscount", { listPrice: 250, discount: 10, quantity: 0 });
    expect(result(single).sections[0]!.rows.map((r) => r.label)).toEqual(["List price", "Discount per unit"]);
  });

  it("calls a target above the list price a markup", () => {
    const outcome = computeDiscount("discountForTarget", { listPrice: 100, targetPrice: 120 });
    expect(result(outcome).value.value).toBe(-20);
    expect(result(outcome).caption).toBe("Target is above the list price — this is a markup, not a discount");
    expect(computeDiscount("discountForTarget", { listPrice: 0, targetPrice: 5 }).status).toBe("preview");
  });

  it("reverses a discount, prices from a margin and measures margin and markup", () => {
    expect(result(computeDiscount("priceBeforeDiscount", { discountedPrice: 90, discount: 10 })).value.value).toBe(100);
    expect(computeDiscount("priceBeforeDiscount", { discountedPrice: 90, discount: 100 }).status).toBe("preview");
    const margin = computeDiscount("priceFromMargin", { costPrice: 80, margin: 20 });
    expect(result(margin).value.value).toBe(100);
    expect(row(margin, "Markup on cost").value).toBeCloseTo(25, 10);
    const both = computeDiscount("marginAndMarkup", { costPrice: 120, sellingPrice: 100, quantity: 3 });
    expect(result(both).caption).toBe("Selling below cost");
    expect(row(both, "Total profit on 3 qty").value).toBe(-60);
  });
});

describe("GST worksheet", () => {
  it("adds 18% within one state as two halves", () => {
    const outcome = computeGst("addGst", { amount: 1000, rate: 18, supplyType: "intraState" });
    expect(formatMoney(result(outcome).value.value as number)).toBe("1,180.00");
    expect(formatMoney(row(outcome, "CGST @ 9%").value as number)).toBe("90.00");
    expect(formatMoney(row(outcome, "SGST @ 9%").value as number)).toBe("90.00");
    expect(row(outcome, "Total tax").value).toBe(180);
  });

  it("charges IGST across states and removes GST from an inclusive amount", () => {
    const across = computeGst("addGst", { amount: 500, rate: 12, supplyType: "interState", quantity: 2 });
    expect(row(across, "IGST @ 12%").value).toBe(120);
    const removed = computeGst("removeGst", { amount: 1180, rate: 18 });
    expect(result(removed).value.value).toBeCloseTo(1000, 10);
    expect(row(removed, "Total tax included").value).toBeCloseTo(180, 10);
  });

  it("finds the rate from two amounts, refusing a zero base", () => {
    expect(result(computeGst("findRate", { amountBefore: 200, amountAfter: 224 })).value.value).toBeCloseTo(12, 10);
    expect(computeGst("findRate", { amountBefore: 0, amountAfter: 5 }).status).toBe("preview");
  });
});

describe("unit conversion", () => {
  it.each([
    ["temperature", "c", "f", 100, 212],
    ["temperature", "f", "c", 212, 100],
    ["temperature", "k", "c", 0, -273.15],
    ["length", "inch", "mm", 1, 25.4],
    ["weight", "kg", "lb", 1, 2.2046226218],
    ["pressure", "bar", "psi", 1, 14.503773773],
    ["flow", "m3h", "lpm", 1, 16.6666666667],
  ])("%s: %s to %s", (category, from, to, value, expected) => {
    expect(convertUnit(value, category, from, to)).toBeCloseTo(expected, 8);
  });

  it("lists the value in every unit of the category", () => {
    const outcome = computeUnits({ categoryId: "temperature", value: 100, from: "c", to: "f" });
    expect(result(outcome).label).toBe("100 °C equals");
    expect(result(outcome).sections[0]!.title).toBe("Same value in every Temperature unit");
    expect(row(outcome, "Kelvin (K)").value).toBeCloseTo(373.15, 10);
    expect(computeUnits({ value: 1 }).status).toBe("preview");
  });
});

describe("mensuration", () => {
  it("weighs a mild-steel round bar of 50 mm x 1,000 mm at 15.4134 kg", () => {
    const outcome = computeMensuration({ shapeId: "roundBar", unitId: "mm", dimensions: [50, 1000] });
    expect(formatNumber(result(outcome).value.value as number, 4)).toBe("15.4134");
    expect(row(outcome, "Density used").value).toBe("7.85 g/cc");
  });

  it("multiplies by quantity, honours a custom density and converts dimensions", () => {
    const outcome = computeMensuration({
      shapeId: "box",
      unitId: "cm",
      dimensions: [10, 10, 10],
      quantity: 2,
      materialId: "aluminium",
      customDensity: 1,
    });
    expect(result(outcome).label).toBe("Weight for 2 pcs");
    expect(result(outcome).value.value).toBeCloseTo(2, 10);
    expect(row(outcome, "Weight per piece").value).toBeCloseTo(1, 10);
    expect(result(outcome).sections[0]!.rows.find((r) => r.label === "Density used")!.hint).toBe("custom");
  });

  it("gives flat areas in square metres and lengths back in the chosen unit", () => {
    const outcome = computeMensuration({ shapeId: "rectangle", unitId: "ft", dimensions: [10, 5] });
    expect(row(outcome, "Square foot").value).toBeCloseTo(50, 9);
    expect(row(outcome, "Perimeter").value).toBeCloseTo(30, 9);
  });

  it.each([
    ["pipe", [50, 25, 1000]],
    ["tube", [40, 20, 10, 1000]],
    ["ring", [20, 20]],
    ["roundBar", [50, 0]],
    ["roundBar", [50]],
  ])("%s with dimensions %j gives no result", (shapeId, dimensions) => {
    expect(computeMensuration({ shapeId, unitId: "mm", dimensions }).status).toBe("preview");
  });
});

describe("finance worksheet", () => {
  const today = atNoon(new Date(2025, 2, 10));

  it("dates a payment from credit days and counts what is left or overdue", () => {
    const ahead = computeFinance("dueDate", { today, invoiceDate: today, creditDays: 30 });
    expect(result(ahead).value.value).toBe("09/04/25");
    expect(result(ahead).caption).toBe("30 days from today");
    const overdue = computeFinance("dueDate", { today, invoiceDate: new Date(2025, 0, 1, 12), creditDays: 30 });
    expect(result(overdue).caption).toBe("Overdue by 38 days");
    expect(row(overdue, "Days overdue").value).toBe(38);
    const tomorrow = computeFinance("dueDate", { today, invoiceDate: today, creditDays: 1 });
    expect(result(tomorrow).caption).toBe("1 day from today");
  });

  it("counts calendar days across a clock change, negative when reversed", () => {
    const from = atNoon(new Date(2025, 2, 1));
    const to = atNoon(new Date(2025, 3, 1));
    expect(result(computeFinance("daysBetween", { today, fromDate: from, toDate: to })).value.value).toBe(31);
    expect(result(computeFinance("daysBetween", { today, fromDate: to, toDate: from })).value.value).toBe(-31);
  });

  it("computes simple interest, TDS and EMI", () => {
    const interest = computeFinance("interest", { today, amount: 100000, rate: 18, durationUnit: "months", duration: 6 });
    expect(result(interest).value.value).toBeCloseTo(9000, 8);
    const tds = computeFinance("tds", { today, amount: 50000 });
    expect(result(tds).value.value).toBe(49000);
    expect(row(tds, "TDS @ 2%").value).toBe(1000);
    expect(row(computeFinance("tds", { today, amount: 50000, customRate: 7.5 }), "TDS @ 7.5%").value).toBe(3750);
    const emi = computeFinance("emi", { today, amount: 100000, rate: 12, tenureMonths: 12 });
    expect(formatMoney(result(emi).value.value as number)).toBe("8,884.88");
    expect(monthlyInstalment(1200, 0, 12)).toBe(100);
    expect(computeFinance("emi", { today, amount: 1000, rate: 12, tenureMonths: 0 }).status).toBe("preview");
  });
});

describe("number tools", () => {
  it.each([
    [12345678.5, "One Crore Twenty Three Lakh Forty Five Thousand Six Hundred Seventy Eight Rupees and Fifty Paise Only"],
    [0, "Zero Rupees Only"],
    [-1005.07, "Minus One Thousand Five Rupees and Seven Paise Only"],
    [1.999, "Two Rupees Only"],
    [1e12, "One Lakh Crore Rupees Only"],
    [Number.NaN, "—"],
  ])("%s in words", (amount, words) => {
    expect(amountInWords(amount)).toBe(words);
  });

  it.each([
    [2.675, 0.01, 2.68, 2.68, 2.67],
    [2.5, 1, 3, 3, 2],
    [-2.5, 1, -2, -2, -3],
    [1234, 100, 1200, 1300, 1200],
    [10.3, 0.05, 10.3, 10.3, 10.3],
  ])("%s to the nearest %s", (amount, step, nearest, up, down) => {
    expect(roundToStep(amount, step)).toEqual({ nearest, up, down });
  });

  it("compares values and shares", () => {
    const change = computeNumberTool("percentChange", { oldValue: 200, newValue: 150 });
    expect(result(change).label).toBe("Decrease");
    expect(result(change).value.value).toBe(25);
    expect(computeNumberTool("percentChange", { oldValue: 0, newValue: 1 }).status).toBe("preview");
    expect(result(computeNumberTool("percentOf", { part: 30, total: 120 })).value.value).toBe(25);
    expect(result(computeNumberTool("lakhCrore", { amount: 12345678 })).value.value).toBeCloseTo(123.45678, 10);
  });
});
