import { Check } from "lucide-react";
import { mergeClassNames } from "@/core/theme";
import { InfiniteLoader } from "./InfiniteLoader";
import type { PickerOption } from "./pickerTypes";

export type PickerListboxProps = {
  id: string;
  options: PickerOption[];
  /** The first page is on its way and nothing is listed yet. */
  loading: boolean;
  loadingText: string;
  /** Nothing to list: the empty row stands in for the options. */
  empty: boolean;
  emptyText: string;
  /** Several values at once: options carry a check mark. */
  multiple?: boolean;
  isSelected?: (option: PickerOption) => boolean;
  onChoose: (option: PickerOption) => void;
  /** More pages to fetch as the list scrolls; absent for a local list. */
  more?: { hasMore: boolean; loadMore: () => void; isFetching: boolean };
};

const NOTHING_SELECTED = () => false;

/** The list under a picker's search box: a loading row, an empty row or the options, then the loader of further pages. */
export function PickerListbox({
  id,
  options,
  loading,
  loadingText,
  empty,
  emptyText,
  multiple,
  isSelected = NOTHING_SELECTED,
  onChoose,
  more,
}: PickerListboxProps) {
  return (
    <ul id={id} role="listbox" aria-multiselectable={multiple || undefined} className="max-h-64 overflow-y-auto">
      {loading ? (
        <li role="option" aria-disabled="true" aria-selected="false" className="px-2 py-1.5 text-sm text-muted">
          {loadingText}
        </li>
      ) : empty ? (
        <li className="px-2 py-1.5 text-sm text-muted">{emptyText}</li>
      ) : (
        options.map((option) => {
          const selected = isSelected(option);
          return (
            <li
              key={option.value}
              role="option"
              aria-selected={selected}
              tabIndex={-1}
              className={mergeClassNames(
                "flex cursor-pointer items-center gap-2 rounded-lg px-2 py-1.5 text-sm hover:bg-default",
                selected && "font-medium",
              )}
              onClick={() => onChoose(option)}
              onKeyDown={(event) => event.key === "Enter" && onChoose(option)}
            >
              {multiple ? <Check className={mergeClassNames("size-4", !selected && "invisible")} aria-hidden="true" /> : null}
              <span className="truncate">{option.label}</span>
            </li>
          );
        })
      )}
      {more && !loading && more.hasMore ? (
        <li aria-hidden="true">
          <InfiniteLoader loadMore={more.loadMore} hasMore={more.hasMore} isFetching={more.isFetching} />
        </li>
      ) : null}
    </ul>
  );
}
