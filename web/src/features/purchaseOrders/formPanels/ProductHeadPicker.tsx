import { useCallback } from "react";
import { fetchProductHeadOption, ProductHeadSearchBySupplier, SearchComponent, type PickerValue } from "@/shared/pickers";

type ProductHeadPickerProps = { supplierId: string; value: string; onChange: (id: string) => void };

/** The product head of a purchase-order line: only the heads the supplier deals in, and nothing before a supplier is chosen. */
export function ProductHeadPicker({ supplierId, value, onChange }: ProductHeadPickerProps) {
  const onSearch = useCallback(
    (query: string, start: number, end: number) => ProductHeadSearchBySupplier(query, start, end, supplierId),
    [supplierId],
  );
  return (
    <SearchComponent
      label={<span className="sr-only">Product Category</span>}
      placeholder="Select Product Category"
      value={value}
      onChange={(next: PickerValue) => onChange(Array.isArray(next) ? (next[0] ?? "") : next)}
      onSearch={onSearch}
      fetchOptionById={fetchProductHeadOption}
      isDisabled={!supplierId}
    />
  );
}
