import type { MatchedProduct, MatchedSupplier } from "@vornhal/model/requests";

/** A matched supplier and the products it can supply, as the purchase-order form reads them. */
export type { MatchedProduct, MatchedSupplier };

export type SupplierSort = "quantitative" | "alphabetical";

/** The most products a page of suppliers holds, unless one supplier alone has more. */
export const PRODUCTS_PER_PAGE = 15;

const byName = new Intl.Collator(undefined, { numeric: true, sensitivity: "base" });

const totalQuantity = (supplier: MatchedSupplier) =>
  supplier.products.reduce(
    (sum, product) => sum + (typeof product.quantity === "number" && Number.isFinite(product.quantity) ? product.quantity : 0),
    0,
  );

/** Alphabetical by name; quantitative by product count, then total quantity, then name. */
export function sortSuppliers(suppliers: readonly MatchedSupplier[], sort: SupplierSort): MatchedSupplier[] {
  const names = (a: MatchedSupplier, b: MatchedSupplier) => byName.compare(a.supplierName ?? "", b.supplierName ?? "");
  if (sort === "alphabetical") return [...suppliers].sort(names);
  return [...suppliers].sort((a, b) => b.products.length - a.products.length || totalQuantity(b) - totalQuantity(a) || names(a, b));
}

/**
 * Packs suppliers in order into pages of at most fifteen products; a supplier is never split,
 * so one with more than fifteen fills a page alone, and no page is empty.
 */
export function pageSuppliers(suppliers: readonly MatchedSupplier[]): MatchedSupplier[][] {
  const pages: MatchedSupplier[][] = [];
  let current: MatchedSupplier[] = [];
  let count = 0;
  for (const supplier of suppliers) {
    const size = supplier.products.length;
    if (current.length > 0 && count + size > PRODUCTS_PER_PAGE) {
      pages.push(current);
      current = [];
      count = 0;
    }
    current.push(supplier);
    count += size;
  }
  if (current.length > 0) pages.push(current);
  return pages;
}
