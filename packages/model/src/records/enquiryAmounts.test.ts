import { describe, expect, it } from "vitest";
import {
  effectiveDiscountPercentage,
  hasDiscount,
  sumAdditionalCharges,
  sumDiscount,
  sumGrandTotal,
  sumGross,
  sumInclTax,
  sumNet,
  sumTax,
} from "./enquiryAmounts";

const tenAtHundred = { quantity: 10, pricePerUnit: 100, discountInPercentage: 10, taxRateInPercentage: 18 };
const charges = [
  { amount: 500, taxRateInPercentage: 18 },
  { amount: -100, taxRateInPercentage: 0 },
];

describe("enquiry amounts", () => {
  it("adds up a discounted, taxed line with a taxed charge and a negative one", () => {
    const lines = [tenAtHundred];
    expect(sumGross(lines)).toBe(1000);
    expect(sumNet(lines)).toBe(900);
    expect(sumDiscount(lines)).toBe(100);
    expect(sumTax(lines)).toBe(162);
    expect(sumInclTax(lines)).toBe(1062);
    expect(sumAdditionalCharges(charges)).toBe(490);
    expect(sumGrandTotal(lines, charges)).toBe(1552);
    expect(hasDiscount(lines)).toBe(true);
    expect(effectiveDiscountPercentage(lines)).toBe(10);
  });

  it("gives 0 everywhere and no discount without lines or charges", () => {
    for (const lines of [[], undefined, null]) {
      expect([sumGross(lines), sumNet(lines), sumDiscount(lines), sumTax(lines), sumGrandTotal(lines, lines)]).toEqual([0, 0, 0, 0, 0]);
      expect(hasDiscount(lines)).toBe(false);
      expect(effectiveDiscountPercentage(lines)).toBe(0);
    }
  });

  it("counts a fully discounted line in gross and discount only", () => {
    const lines = [{ ...tenAtHundred, discountInPercentage: 100 }];
    expect([sumGross(lines), sumDiscount(lines), sumNet(lines), sumTax(lines)]).toEqual([1000, 1000, 0, 0]);
  });

  it("reads missing and unreadable numbers as 0 and charge amounts given as text", () => {
    const lines = [
      { quantity: 2, pricePerUnit: "abc" },
      { quantity: 3, pricePerUnit: 5, taxRateInPercentage: undefined },
    ];
    expect([sumGross(lines), sumTax(lines)]).toEqual([15, 0]);
    expect(sumAdditionalCharges([{ amount: "200", taxRateInPercentage: 5 }, { amount: null }])).toBe(210);
    // A negative charge lowers the grand total.
    expect(sumGrandTotal([tenAtHundred], [{ amount: -62 }])).toBe(1000);
  });

  it("treats a discount of half a paisa or less as rounding", () => {
    expect(hasDiscount([{ quantity: 1, pricePerUnit: 1, discountInPercentage: 0.4 }])).toBe(false);
    expect(hasDiscount([{ quantity: 1, pricePerUnit: 1, discountInPercentage: 0.6 }])).toBe(true);
  });
});
