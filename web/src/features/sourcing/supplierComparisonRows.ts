import type { ComparedSupplier as ComparisonSupplier, ComparedLine as ComparisonProduct } from "@vornhal/model/requests";
import { isLowestNetRate, lowestNetRate } from "./supplierNetRate";

/** One supplier's standing on a line, and a compared line with its suppliers, as the comparison request returns them. */
export type { ComparisonSupplier, ComparisonProduct };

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
