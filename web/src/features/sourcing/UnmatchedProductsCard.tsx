import type { UnmatchedProduct } from "./supplierMatchRequests";

/** The products no supplier matches by product and make, each with its make and quantity. */
export function UnmatchedProductsCard({ products }: { products: UnmatchedProduct[] }) {
  if (products.length === 0) return null;
  return (
    <section aria-label="No matching supplier" className="flex flex-col gap-2 rounded-xl border border-warning/40 bg-warning/5 p-4">
      <div className="flex items-center gap-2">
        <h3 className="font-semibold">No matching supplier</h3>
        <span className="rounded-full bg-warning/20 px-2 py-0.5 text-xs font-medium text-warning">{products.length}</span>
      </div>
      <p className="text-sm text-muted">These products have no supplier matched by product + make — add a supplier (or its make) to source them.</p>
      <ul className="flex flex-col gap-1 text-sm">
        {products.map((product, index) => (
          <li key={`${product.productCodeName ?? ""}-${index}`}>
            {product.productCodeName || "—"}
            {product.makeName ? ` · ${product.makeName}` : ""} <span className="text-muted">{`qty ${product.quantity ?? 0}`}</span>
          </li>
        ))}
      </ul>
    </section>
  );
}
