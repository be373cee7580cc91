import { newPurchaseOrderLine, type PurchaseOrderFormValues } from "@/features/purchaseOrders";
import { purchaseOrderFormMessages } from "./entryFormMessages";

const order = (patch: Partial<PurchaseOrderFormValues>, line = {}): PurchaseOrderFormValues => ({
  idOfSupplier: "S1",
  idOfSupplierContactPerson: "P1",
  dateOfPo: Date.UTC(2026, 3, 1, 6, 30),
  poNumber: "PO-1",
  supplierQuotationNo: "",
  offerDate: null,
  products: [{ ...newPurchaseOrderLine(), productCategory: "H1", idOfProductCode: "C1", unit: "U1", make: ["M1"], quantity: 2, ...line }],
  ...patch,
});

describe("purchase-order form checks", () => {
  it("hold the date and line figures to the model's bounds", () => {
    expect(purchaseOrderFormMessages(order({}), { autoNumbering: false })).toEqual([]);
    expect(
      purchaseOrderFormMessages(order({ dateOfPo: 1e20 }, { quantity: 1e308, pricePerUnit: 1e13, hsnCode: 1e9 }), { autoNumbering: false }),
    ).toEqual([
      "Date of PO: Must be a date from 1 Jan 1900 to 31 Dec 9999.",
      "Product 1: Quantity: Must be at most 1000000000.",
      "Product 1: Unit price: Must be at most 1000000000000.",
      "Product 1: HSN code: Must be at most 99999999.",
    ]);
  });
});
