/** One product line of a purchase-order form; `productCategory` is the line's product head (form-only, never saved). */
export type PurchaseOrderFormLine = {
  productCategory: string;
  idOfProductCode: string;
  /** At most one make identifier. */
  make: string[];
  unit: string;
  quantity: number;
  pricePerUnit: number;
  hsnCode: number;
  discountInPercentage: number;
  taxRateInPercentage: number;
  /** Held in the line's editor while the form is open. */
  description: string;
};

/** The fields of a purchase-order form that its header and line panels read and write. */
export type PurchaseOrderFormValues = {
  idOfSupplier: string;
  idOfSupplierContactPerson: string | null;
  /** Epoch milliseconds; null once the user clears the date. */
  dateOfPo: number | null;
  poNumber: string;
  supplierQuotationNo: string;
  offerDate: number | null;
  products: PurchaseOrderFormLine[];
};

export const newPurchaseOrderLine = (): PurchaseOrderFormLine => ({
  productCategory: "",
  idOfProductCode: "",
  make: [],
  unit: "",
  quantity: 0,
  pricePerUnit: 0,
  hsnCode: 0,
  discountInPercentage: 0,
  taxRateInPercentage: 0,
  description: "",
});
