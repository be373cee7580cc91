import type { ReactNode } from "react";
import { PickerCore } from "./PickerCore";
import type { PickerValue, SelectionMode } from "./pickerValue";
import type { OptionLookup, PickerOption } from "./pickerTypes";

export type SearchComponentProps = {
  value: PickerValue | null | undefined;
  onChange: (value: PickerValue) => void;
  /**
   * A lookup paged from the service; without it `options` are filtered here.
   * Keep it stable (a `useCallback` over its scope keys): a new function restarts the search.
   */
  onSearch?: OptionLookup;
  options?: PickerOption[];
  placeholder?: string;
  label?: ReactNode;
  error?: ReactNode;
  className?: string;
  selectionMode?: SelectionMode;
  isDisabled?: boolean;
  autoFocus?: boolean;
  pageSize?: number;
  debounceMs?: number;
  /** Resolves the label of a preset value that is not listed. */
  fetchOptionById?: (id: string) => Promise<PickerOption | string | null | undefined>;
};

/** A searchable picker over a service lookup or a local list, with a clear button. */
export function SearchComponent({
  placeholder = "Select…",
  selectionMode = "single",
  pageSize = 20,
  debounceMs = 300,
  ...rest
}: SearchComponentProps) {
  return (
    <PickerCore
      {...rest}
      placeholder={placeholder}
      selectionMode={selectionMode}
      pageSize={pageSize}
      debounceMs={debounceMs}
      clearable
      texts={{
        searchPlaceholder: `Search ${placeholder.toLowerCase()}…`,
        loading: "Loading…",
        firstPageError: "[SearchableAutocomplete] Search failed:",
        loadMoreError: "[SearchableAutocomplete] Search failed:",
      }}
    />
  );
}
