import { useMemo } from "react";
import { DataTable, TableUIDropdown } from "@/shared/table";
import { productColumns, type ViewedLine } from "./productColumns";
import { ProductLineDetails } from "./ProductLineDetails";

export const PRODUCTS_TABLE_ID = "enquiry-view-products";

type ProductsTableProps = {
  lines: ViewedLine[];
  /** Opens the supplier comparison on a line; absent for users who may not see it. */
  onCompareSuppliers?: (line: ViewedLine) => void;
};

/** Each line's key: its `_id`, else an identifier made once for this list of lines. */
function useLineKeys(lines: ViewedLine[]): (line: ViewedLine) => string {
  const keys = useMemo(() => new Map(lines.map((line) => [line, line._id || crypto.randomUUID()])), [lines]);
  return (line) => keys.get(line) ?? line._id ?? "";
}

export function ProductsTable({ lines, onCompareSuppliers }: ProductsTableProps) {
  const keyOf = useLineKeys(lines);
  return (
    <section aria-label="Products" className="flex flex-col gap-2">
      <div className="flex items-center justify-between">
        <h3 className="text-base font-semibold">Products</h3>
        <TableUIDropdown idOfTable={PRODUCTS_TABLE_ID} />
      </div>
      <DataTable
        id={PRODUCTS_TABLE_ID}
        columns={productColumns}
        data={lines}
        keyExtractor={keyOf}
        emptyMessage="No products added."
        expandedRowRenderer={(line) => (
          <ProductLineDetails line={line} onCompareSuppliers={onCompareSuppliers ? () => onCompareSuppliers(line) : undefined} />
        )}
      />
    </section>
  );
}
