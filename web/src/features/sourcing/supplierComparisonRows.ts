import { isLowestNetRate, lowestNetRate, type QuotedPrice } from "./supplierNetRate";

export type ComparisonSupplier = QuotedPrice & {
  invitationId: string;
  eventId: string;
  supplierName?: string;
  contactPersonName?: string;
  totalInclTax?: number | null;
};

export type ComparisonProduct = {
  productCodeName?: string;
  productHeadName?: string;
  quantity?: number;
  unitName?: string;
  sourceEnquiryProductOid?: string | null;
  productCodeId?: string;
  suppliers?: ComparisonSupplier[];
};

export type ComparisonRow = ComparisonSupplier & { key: string; product: ComparisonProduct; isLowest: boolean };

/**
 * One row per product and supplier, keyed by the line (else the code), the invitation and the supplier's position.
 * Each product's own cheapest net rate is marked: suppliers of different products never compete.
 */
export function comparisonRows(products: readonly ComparisonProduct[]): ComparisonRow[] {
  return products.flatMap((product) => {
    const suppliers = product.suppliers ?? [];
    const lowest = lowestNetRate(suppliers);
    return suppliers.map((supplier, position) => ({
      ...supplier,
      product,
      key: `${product.sourceEnquiryProductOid || product.productCodeId || ""}:${supplier.invitationId}:${position}`,
      isLowest: isLowestNetRate(supplier, lowest),
    }));
  });
}
