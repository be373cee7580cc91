import { useState } from "react";
import { NETWORK_ERROR_TEXT, type ServiceFailure } from "@/core/service";
import { offsetPages, useDebouncedValue, useInfiniteList, type PageResult } from "@/shared/pageUtils";
import type { OptionLookup, PickerOption } from "./pickerTypes";

export type PagedOptionsSettings = {
  onSearch: OptionLookup | undefined;
  /** Search only while true (the popover is open, or prefetching). */
  active: boolean;
  query: string;
  pageSize: number;
  debounceMs: number;
  /** Logged with the error when the first page fails. */
  firstPageErrorText: string;
  /** Logged with the error when a later page fails. */
  loadMoreErrorText: string;
};

const lookupFailed: ServiceFailure = { ok: false, message: NETWORK_ERROR_TEXT, code: undefined, status: undefined, data: undefined };
const optionValue = (option: PickerOption) => option.value;

/**
 * Server paging for the pickers, on the shared infinite list: each opening, new text or new
 * lookup restarts from the first page after the debounce, answers of outdated searches are
 * dropped, and more is expected while the last page came back full.
 */
export function usePagedOptions({ onSearch, active, query, pageSize, debounceMs, firstPageErrorText, loadMoreErrorText }: PagedOptionsSettings) {
  // Counted while rendering, so the search settles on the new opening or lookup in the same render.
  const [opening, setOpening] = useState({ active, onSearch, count: 0 });
  if (opening.active !== active || opening.onSearch !== onSearch) {
    setOpening({ active, onSearch, count: opening.count + (active || opening.onSearch !== onSearch ? 1 : 0) });
  }
  const searchKey = JSON.stringify([opening.count, query, pageSize]);
  const settledKey = useDebouncedValue(searchKey, debounceMs);

  const fetchPage = async (start: number): Promise<PageResult<PickerOption[]>> => {
    if (!onSearch) return lookupFailed;
    try {
      return { ok: true, data: await onSearch(query, start, start + pageSize) };
    } catch (error) {
      console.error(start === 0 ? firstPageErrorText : loadMoreErrorText, error);
      return lookupFailed;
    }
  };
  const list = useInfiniteList({
    first: 0,
    fetchPage,
    readPage: offsetPages(pageSize)<PickerOption>,
    listKey: settledKey,
    enabled: active && Boolean(onSearch) && settledKey === searchKey,
    rowId: optionValue,
  });

  /** True from the first answered page on (a failure counts as answered). */
  const [firstPageLoaded, setFirstPageLoaded] = useState(false);
  if (list.loadedOnce && !firstPageLoaded) setFirstPageLoaded(true);
  const loadingFirst = list.isFetching && !list.loadedOnce;

  return {
    options: list.rows,
    hasMore: list.hasMore,
    loadingFirst,
    firstPageLoaded,
    isFetching: list.isFetching,
    loadMore: list.loadMore,
  };
}
