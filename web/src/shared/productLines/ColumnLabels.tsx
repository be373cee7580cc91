import { PencilLabel } from "./PencilLabel";

const LABELS = ["Product Code", "Product Quantity", "Unit", "Unit Price", "Discount (%)", "Tax"];

/** The grid of a line's first row, which the column heads line up with. */
export const LINE_GRID_CLASS = "grid-cols-[2rem_repeat(7,minmax(0,1fr))_auto]";

/** The column heads over the product lines; the pencil opens the product heads page as a page modal. */
export function ColumnLabels() {
  return (
    <div className={`hidden ${LINE_GRID_CLASS} gap-2 px-3 text-xs font-semibold text-muted md:grid`}>
      <span />
      <PencilLabel text="Product Category" editLabel="Edit product heads" address="/data-entry/products" />
      {LABELS.map((label) => (
        <span key={label}>{label}</span>
      ))}
    </div>
  );
}
