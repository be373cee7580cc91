import { useMemo, type ReactNode } from "react";
import { PickerCore } from "./PickerCore";
import { selectedIds, type PickerValue, type SelectionMode } from "./pickerValue";
import type { OptionLookup, PickerOption } from "./pickerTypes";

export type SearchableautocompleteProps = {
  value: PickerValue | null | undefined;
  onChange: (value: PickerValue) => void;
  /** A paged lookup; keep it stable, since a new function restarts the search. */
  onSearch?: OptionLookup;
  isDisabled?: boolean;
  options?: PickerOption[];
  placeholder?: string;
  label?: ReactNode;
  error?: ReactNode;
  className?: string;
  selectionMode?: SelectionMode;
  /** The option of the current value, known before any search. */
  initialOption?: PickerOption | null;
  /** Search before the popover opens. */
  prefetch?: boolean;
};

const PAGE_SIZE = 20;
const DEBOUNCE_MS = 300;

/** A searchable picker that keeps a known option of its value at the head of the list. */
export function Searchableautocomplete({ placeholder = "Select...", selectionMode = "single", initialOption, ...rest }: SearchableautocompleteProps) {
  const current = selectedIds(rest.value);
  const isCurrent = Boolean(initialOption && current.includes(initialOption.value));
  const pinned = useMemo(() => (initialOption && isCurrent ? [initialOption] : []), [initialOption, isCurrent]);
  const knownLabels = useMemo(() => (initialOption ? { [initialOption.value]: initialOption.label } : undefined), [initialOption]);
  return (
    <PickerCore
      {...rest}
      placeholder={placeholder}
      selectionMode={selectionMode}
      pageSize={PAGE_SIZE}
      debounceMs={DEBOUNCE_MS}
      pinned={pinned}
      knownLabels={knownLabels}
      texts={{
        searchPlaceholder: `Search ${placeholder.toLowerCase()}...`,
        loading: "Loading...",
        firstPageError: "Search failed:",
        loadMoreError: "Load-more failed:",
      }}
    />
  );
}
