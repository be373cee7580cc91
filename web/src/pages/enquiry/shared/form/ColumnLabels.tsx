import { PencilLabel } from "./PencilLabel";

const LABELS = ["Product Code", "Product Quantity", "Unit", "Unit Price", "Discount (%)", "Tax"];

/** The column heads over the product lines. */
export function ColumnLabels() {
  return (
    <div className="hidden grid-cols-[2rem_repeat(7,minmax(0,1fr))_auto] gap-2 px-3 text-xs font-semibold text-muted md:grid">
      <span />
      <PencilLabel text="Product Category" editLabel="Edit product heads" address="/data-entry/products" />
      {LABELS.map((label) => (
        <span key={label}>{label}</span>
      ))}
    </div>
  );
}
