import { useCallback, type ReactNode } from "react";
import { ChosenListSelect, MAKE_SEARCH_FAILED, MakeSearchBySupplier, searchMakeOptions, type PickerOption } from "@/shared/pickers";
import { useAllowedMakes } from "./useAllowedMakes";

export type OneMakePickerProps = {
  /** A list holding at most one make identifier. */
  value: string[];
  onChange: (ids: string[]) => void;
  /** The order's supplier: only its makes are offered. */
  supplierId?: string | null;
  /** The line's product head: only its makes are offered. */
  productHead?: string | null;
  /** Shown in place of the search while no make is chosen. */
  hint?: ReactNode;
  error?: ReactNode;
};

const NONE_YET: PickerOption[] = [];
const TEXTS = { searchPlaceholder: "Search make…", noneLeft: "No makes found", notFound: "No makes found" };
const COLUMNS = [{ header: "Make", render: (option: PickerOption) => option.label }];

/** The one make of a purchase-order line: a small table while chosen, else a search of the makes the line may carry. */
export function OneMakePicker({ value, onChange, supplierId, productHead, hint, error }: OneMakePickerProps) {
  const allowed = useAllowedMakes(supplierId, productHead, value, onChange);
  const onSearch = useCallback(
    (query: string, start: number, end: number) =>
      supplierId
        ? MakeSearchBySupplier(query, start, end, supplierId, productHead, MAKE_SEARCH_FAILED)
        : searchMakeOptions(query, start, end, productHead, MAKE_SEARCH_FAILED),
    [supplierId, productHead],
  );
  return (
    <ChosenListSelect
      placeholder="Search make…"
      source={{ kind: "server", onSearch }}
      selectedIds={value}
      onChange={(ids) => onChange(ids.slice(-1))}
      error={error}
      columns={COLUMNS}
      texts={TEXTS}
      knownOptions={allowed ?? NONE_YET}
      selectHint={hint}
      maxChosen={1}
    />
  );
}
