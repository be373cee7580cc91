import { purchaseOrderColumnsOf } from "./purchaseOrderColumns";

describe("purchase-order PDF columns", () => {
  it.each([
    [
      "built-in, no discount and no tax: discount, discounted price and amount off",
      { hasAnyDiscount: false },
      { discount: false, rate: false, amount: false, total: true, showGrandTotal: true },
    ],
    ["built-in with a discounted line keeps the discounted price", { hasAnyDiscount: true }, { discount: false, rate: true, amount: false }],
    [
      "the order's own columns are used unchanged",
      { columnConfig: { discount: true, rate: true, tax: false, amount: true }, hasAnyDiscount: false },
      { discount: true, rate: true, amount: true },
    ],
    [
      "the user's defaults before the firm's, fitted to the order",
      { userColumnDefaults: { srNo: false, discount: true }, firmDefaultColumnConfig: { qty: false }, hasAnyDiscount: false },
      { srNo: false, qty: true, discount: false, rate: false },
    ],
    [
      "the firm's configuration when the user has none",
      { userColumnDefaults: null, firmDefaultColumnConfig: { qty: false }, hasAnyDiscount: true },
      { qty: false },
    ],
    ["an own configuration without amount takes it from tax", { columnConfig: { tax: true }, hasAnyDiscount: false }, { tax: true, amount: true }],
  ])("%s", (_case, sources, expected) => {
    expect(purchaseOrderColumnsOf(sources)).toMatchObject(expected);
  });

  it("switches the grand total row off when neither total nor amount shows and the discount does", () => {
    expect(
      purchaseOrderColumnsOf({ columnConfig: { total: false, amount: false, discount: true, showGrandTotal: true }, hasAnyDiscount: true })
        .showGrandTotal,
    ).toBe(false);
  });
});
