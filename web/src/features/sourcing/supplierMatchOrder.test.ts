// @vitest-environment jsdom
import { describe, expect, it } from "vitest";
import { matchedProduct, matchedSupplier } from "./supplierMatch.testing";
import { pageSuppliers, sortSuppliers } from "./supplierMatchOrder";
import { useSupplierMatchSort } from "./supplierMatchSortStore";

const supplier = (name: string, count: number, quantity = 1) =>
  matchedSupplier({
    supplierId: name,
    supplierName: name,
    products: Array.from({ length: count }, (_, index) => matchedProduct({ productCodeName: `P${index}`, quantity })),
  });

describe("supplier match paging", () => {
  it.each([
    { counts: [10, 6, 4], pages: [[10], [6, 4]] },
    { counts: [20, 3], pages: [[20], [3]] },
    { counts: [3, 20, 2], pages: [[3], [20], [2]] },
    { counts: [15, 1], pages: [[15], [1]] },
    { counts: [5, 5, 5, 1], pages: [[5, 5, 5], [1]] },
    { counts: [], pages: [] },
  ])("packs $counts as $pages", ({ counts, pages }) => {
    const packed = pageSuppliers(counts.map((count, index) => supplier(`S${index}`, count)));
    expect(packed.map((page) => page.map((entry) => entry.products.length))).toEqual(pages);
  });
});

describe("supplier match sorting", () => {
  it("orders by product count, then total quantity, then numeric name", () => {
    const suppliers = [supplier("S 10", 2, 1), supplier("S 2", 2, 1), supplier("Bulk", 2, 9), supplier("Wide", 3, 1)];
    expect(sortSuppliers(suppliers, "quantitative").map((entry) => entry.supplierName)).toEqual(["Wide", "Bulk", "S 2", "S 10"]);
  });

  it("counts no quantity as none and sorts alphabetically ignoring case", () => {
    const noQuantity = supplier("none", 2, 0);
    expect(sortSuppliers([noQuantity, supplier("some", 2, 1)], "quantitative").map((entry) => entry.supplierName)).toEqual(["some", "none"]);
    expect(sortSuppliers([supplier("b 10", 9), supplier("B 2", 1), supplier("a", 1)], "alphabetical").map((entry) => entry.supplierName)).toEqual([
      "a",
      "B 2",
      "b 10",
    ]);
  });
});

describe("supplier match sort choice", () => {
  it("survives a restart and falls back to quantitative on an unknown value", async () => {
    localStorage.setItem("po-supplier-match-sort", JSON.stringify({ state: { sort: "alphabetical" }, version: 0 }));
    await useSupplierMatchSort.persist.rehydrate();
    expect(useSupplierMatchSort.getState().sort).toBe("alphabetical");

    localStorage.setItem("po-supplier-match-sort", JSON.stringify({ state: { sort: "random" }, version: 0 }));
    await useSupplierMatchSort.persist.rehydrate();
    expect(useSupplierMatchSort.getState().sort).toBe("quantitative");
  });
});
