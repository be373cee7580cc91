import { isLowestNetRate, lowestNetRate, type QuotedPrice } from "./supplierNetRate";

const quote = (rate: number | null, discountPercent: number | null, taxRatePercent: number | null, status = "quoted"): QuotedPrice => ({
  status,
  rate,
  discountPercent,
  taxRatePercent,
});

describe("the lowest net rate among suppliers", () => {
  it.each([
    // Equal net rates reached by different figures: 200 less 55% and 90 less nothing, both with 5% tax.
    ["equal lowest rates are all marked", [quote(200, 55, 5), quote(90, 0, 5), quote(120, 0, 5)], [true, true, false]],
    ["a lower rate missing its discount is left out", [quote(50, null, 18), quote(100, 0, 18)], [false, true]],
    ["declined and awaited quotes never count", [quote(10, 0, 0, "no-bid"), quote(5, 0, 0, "pending"), quote(100, 10, 18)], [false, false, true]],
    ["no quoted row marks nothing", [quote(10, 0, 0, "pending"), quote(null, null, null, "no-bid")], [false, false]],
  ])("%s", (_name, suppliers, marked) => {
    const lowest = lowestNetRate(suppliers);
    expect(suppliers.map((supplier) => isLowestNetRate(supplier, lowest))).toEqual(marked);
  });
});
