import { useCallback, type ReactNode } from "react";
import { showToast } from "../kit/showToast";
import { ChosenListSelect } from "./ChosenListSelect";
import { searchMakeOptions } from "./lookups";
import type { PickerOption } from "./pickerTypes";
import { useMakesOfHead } from "./useMakesOfHead";

export type MakeSelectorProps = {
  /** The chosen makes' ids. */
  value: string[];
  onChange: (ids: string[]) => void;
  error?: ReactNode;
  /** The line's product head: only its makes are offered and kept. */
  productHead?: string | null;
  /** Shown instead of the drop-down (the chosen makes stay removable). */
  disabledHint?: ReactNode;
};

/** A failed make search tells the user: the service's message, else the fixed text. */
export const MAKE_SEARCH_FAILED = {
  fallback: "Failed to search manufacturers.",
  report: (message: string) => showToast(message, { variant: "danger" }),
};

/** The head's makes name the chosen ones once loaded; the selector never loads them a second time itself. */
const NONE_YET: PickerOption[] = [];

/** The makes of a product line: the chosen ones as a table, and a search of the head's makes below. */
export function MakeSelector({ value, onChange, error, productHead, disabledHint }: MakeSelectorProps) {
  const headMakes = useMakesOfHead(productHead, value, onChange);
  const onSearch = useCallback(
    (query: string, start: number, end: number) => searchMakeOptions(query, start, end, productHead, MAKE_SEARCH_FAILED),
    [productHead],
  );
  return (
    <ChosenListSelect
      placeholder="Select makes"
      source={{ kind: "server", onSearch }}
      selectedIds={value}
      onChange={onChange}
      error={error}
      columns={[{ header: "Make", render: (option) => option.label }]}
      texts={{ searchPlaceholder: "Search makes...", noneLeft: "No makes found", notFound: "No makes found" }}
      knownOptions={headMakes ?? NONE_YET}
      selectHint={disabledHint}
    />
  );
}
