import { useCallback } from "react";
import { fetchMakeOption, fetchProductHeadOption, searchMakeOptions, searchProductHeadOptions } from "@/shared/pickers";
import { RecordMultiSelect, type RecordMultiSelectProps } from "./RecordMultiSelect";

export type MakeMultiSelectProps = Omit<RecordMultiSelectProps, "onSearch" | "fetchOptionById"> & {
  /** Limits the offer to the makes of one product head. */
  productHead?: string | null;
};
export type ProductHeadMultiSelectProps = Omit<RecordMultiSelectProps, "onSearch" | "fetchOptionById">;

/** Makes chosen by id, e.g. a head's allowed makes or the makes a supplier carries. */
export function MakeMultiSelect({ productHead, placeholder = "Search makes...", ...rest }: MakeMultiSelectProps) {
  const onSearch = useCallback((query: string, start: number, end: number) => searchMakeOptions(query, start, end, productHead), [productHead]);
  return <RecordMultiSelect {...rest} placeholder={placeholder} onSearch={onSearch} fetchOptionById={fetchMakeOption} />;
}

/** Product heads chosen by id. */
export function ProductHeadMultiSelect({ placeholder = "Search product categories...", ...rest }: ProductHeadMultiSelectProps) {
  return <RecordMultiSelect {...rest} placeholder={placeholder} onSearch={searchProductHeadOptions} fetchOptionById={fetchProductHeadOption} />;
}
