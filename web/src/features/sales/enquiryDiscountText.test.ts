import { sumGrandTotal } from "@vornhal/model/records/enquiryAmounts";
import { formatRupeesTwoDecimals } from "@/shared/format";
import { discountHint } from "./enquiryDiscountText";

describe("enquiry amount texts", () => {
  it("shows the grand total in rupees and the effective discount of the lines", () => {
    const lines = [{ quantity: 10, pricePerUnit: 100, discountInPercentage: 10, taxRateInPercentage: 18 }];
    const charges = [
      { amount: 500, taxRateInPercentage: 18 },
      { amount: -100, taxRateInPercentage: 0 },
    ];
    expect(formatRupeesTwoDecimals(sumGrandTotal(lines, charges))).toBe("₹1,552.00");
    expect(discountHint(lines)).toBe("10% effective");
  });

  it.each([
    [[], "No discount"],
    [[{ quantity: 1, pricePerUnit: 100, discountInPercentage: 0.004 }], "No discount"],
    [[{ quantity: 3, pricePerUnit: 10, discountInPercentage: 33.3333 }], "33.33% effective"],
  ])("hint for %j is %s", (lines, hint) => {
    expect(discountHint(lines)).toBe(hint);
  });
});
