import { describe, expect, it } from "vitest";
import { productLineProblems, productLineProblemText, type ProductLineInput, type ProductLineRuleOptions } from "./productLineRules";

const enquiryForm: ProductLineRuleOptions = { kind: "enquiry", category: true, make: false };
const orderForm: ProductLineRuleOptions = { kind: "purchaseOrder", category: true, make: true };
const service: ProductLineRuleOptions = { kind: "enquiry", category: false, make: false };

const full: ProductLineInput = {
  productCategory: "H1",
  idOfProductCode: "C1",
  unit: "U1",
  make: ["M1"],
  quantity: 2,
  pricePerUnit: 10,
  discountInPercentage: 5,
  taxRateInPercentage: 18,
  hsnCode: 7308,
};
const texts = (line: ProductLineInput, options: ProductLineRuleOptions) => productLineProblems(line, options).map(productLineProblemText);

describe("productLineProblems", () => {
  it.each<[string, ProductLineInput, ProductLineRuleOptions, string[]]>([
    ["a complete enquiry line", full, enquiryForm, []],
    ["a complete order line", full, orderForm, []],
    [
      "an empty line, in the form's order",
      {},
      orderForm,
      ["Category is required.", "Code is required.", "Unit is required.", "Quantity must be > 0.", "Make is required."],
    ],
    ["blank text counts as missing", { ...full, idOfProductCode: "  ", unit: 5 }, enquiryForm, ["Code is required.", "Unit is required."]],
    ["no category asked by the service", { ...full, productCategory: "" }, service, []],
    ["a make list of blanks is no make", { ...full, make: ["", null] }, orderForm, ["Make is required."]],
    ["an enquiry needs no make", { ...full, make: [] }, enquiryForm, []],
    ["quantity 0, a text 0, or none", { ...full, quantity: "0" }, service, ["Quantity must be > 0."]],
    ["a quantity as text above 0 passes", { ...full, quantity: "3" }, service, []],
    ["a negative unit price", { ...full, pricePerUnit: -0.01 }, orderForm, ["Unit price cannot be negative."]],
    ["a price of 0 is a price", { ...full, pricePerUnit: 0 }, orderForm, []],
    [
      "figures past the model's bounds",
      { ...full, quantity: 1e308, pricePerUnit: 1e13, discountInPercentage: 150, taxRateInPercentage: 7, hsnCode: 1e9 },
      enquiryForm,
      [
        "Quantity: Must be at most 1000000000.",
        "Unit price: Must be at most 1000000000000.",
        "Discount: Must be between 0 and 100.",
        "Tax: Tax rate must be one of 0, 5, 12, 18 or 28.",
        "HSN code: Must be at most 99999999.",
      ],
    ],
    ["an order line takes any tax percentage", { ...full, taxRateInPercentage: 7 }, orderForm, []],
    ["an order line's tax stays within 0 to 100", { ...full, taxRateInPercentage: 101 }, orderForm, ["Tax: Must be between 0 and 100."]],
    ["a discount of exactly 100 or 0 passes", { ...full, discountInPercentage: 100 }, enquiryForm, []],
    ["a fractional HSN code", { ...full, hsnCode: 73.5 }, enquiryForm, ["HSN code: Must be a whole number."]],
    ["figures that are no numbers are left to the required rules", { ...full, pricePerUnit: Number.NaN, hsnCode: undefined }, enquiryForm, []],
  ])("%s", (_case, line, options, expected) => {
    expect(texts(line, options)).toEqual(expected);
  });

  it("names each problem's field and code", () => {
    expect(productLineProblems({ ...full, quantity: -1e10 }, service)).toEqual([
      { field: "quantity", code: "notPositive" },
      { field: "quantity", code: "outOfBounds", reason: "Must be at least -1000000000" },
    ]);
  });
});
