import { amountOf } from "@vornhal/model/records/enquiryAmounts";

/** A line as the entry form holds it; number fields may hold text while being typed. */
export type SaveBodyFormLine = {
  productCategory?: unknown;
  idOfProductCode?: string | null;
  make?: readonly string[] | string | null;
  unit?: string | null;
  quantity?: unknown;
  pricePerUnit?: unknown;
  hsnCode?: unknown;
  discountInPercentage?: unknown;
  taxRateInPercentage?: unknown;
  description?: string | null;
  [key: string]: unknown;
};

/** The header fields of the entry form and its lines. */
export type SaveBodyFormValues = {
  idOfSupplier?: string | null;
  idOfSupplierContactPerson?: string | null;
  dateOfPo?: number | null;
  poNumber?: string | null;
  supplierQuotationNo?: string | null;
  offerDate?: number | null;
  products: readonly SaveBodyFormLine[];
};

const trimmed = (value: string | null | undefined) => (value ?? "").trim();
const makeList = (make: SaveBodyFormLine["make"]): string[] => (Array.isArray(make) ? [...make] : typeof make === "string" && make ? [make] : []);

/**
 * The header fields and lines that add, update and append send; each member adds its own
 * identifiers. Text fields are trimmed, the number fields coerced (0 for anything not a
 * number) and the form-only `productCategory` dropped. `descriptionsHtml[i]` is line i's
 * editor content already turned into HTML; where it is undefined the line's own description
 * (HTML as loaded) is kept.
 */
export function purchaseOrderSaveFields(values: SaveBodyFormValues, descriptionsHtml: readonly (string | undefined)[] = []) {
  return {
    idOfSupplier: trimmed(values.idOfSupplier),
    idOfSupplierContactPerson: trimmed(values.idOfSupplierContactPerson),
    dateOfPo: values.dateOfPo ?? null,
    poNumber: trimmed(values.poNumber),
    supplierQuotationNo: trimmed(values.supplierQuotationNo),
    offerDate: values.offerDate ?? null,
    products: values.products.map(({ productCategory: _formOnly, ...line }, index) => ({
      ...line,
      make: makeList(line.make),
      quantity: amountOf(line.quantity),
      pricePerUnit: amountOf(line.pricePerUnit),
      hsnCode: amountOf(line.hsnCode),
      discountInPercentage: amountOf(line.discountInPercentage),
      taxRateInPercentage: amountOf(line.taxRateInPercentage),
      description: descriptionsHtml[index] ?? line.description ?? "",
    })),
  };
}
