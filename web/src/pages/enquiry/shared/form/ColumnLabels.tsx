import { Pencil } from "lucide-react";
import { openRoutedPageModal } from "./openRoutedPageModal";

const LABELS = ["Product Code", "Product Quantity", "Unit", "Unit Price", "Discount (%)", "Tax"];

/** The column heads over the product lines. */
export function ColumnLabels() {
  return (
    <div className="hidden grid-cols-[2rem_repeat(7,minmax(0,1fr))_auto] gap-2 px-3 text-xs font-semibold text-muted md:grid">
      <span />
      <span className="flex items-center gap-1">
        Product Category
        <button type="button" aria-label="Edit product heads" onClick={() => openRoutedPageModal("/data-entry/products")}>
          <Pencil className="size-3" aria-hidden />
        </button>
      </span>
      {LABELS.map((label) => (
        <span key={label}>{label}</span>
      ))}
    </div>
  );
}
