import { useCallback, useEffect, useRef, useState } from "react";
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

/** Appends `page` to `list`, skipping values already listed. */
export function appendNew(list: PickerOption[], page: PickerOption[]): PickerOption[] {
  const seen = new Set(list.map((option) => option.value));
  const added = page.filter((option) => !seen.has(option.value) && seen.add(option.value));
  return added.length === 0 ? list : [...list, ...added];
}

/**
 * Server paging for the pickers: a new text restarts from the first page after
 * the debounce, answers of outdated searches are dropped, and more is expected
 * while the last page came back full.
 */
export function usePagedOptions({ onSearch, active, query, pageSize, debounceMs, firstPageErrorText, loadMoreErrorText }: PagedOptionsSettings) {
  const [options, setOptions] = useState<PickerOption[]>([]);
  const [hasMore, setHasMore] = useState(false);
  const [loadingFirst, setLoadingFirst] = useState(false);
  const [fetchingMore, setFetchingMore] = useState(false);
  /** True from the first answered page on (a failure counts as answered). */
  const [firstPageLoaded, setFirstPageLoaded] = useState(false);
  const sequence = useRef(0);
  const offset = useRef(0);
  const busy = useRef(false);
  const currentQuery = useRef(query);

  useEffect(() => {
    if (!active || !onSearch) return;
    const timer = setTimeout(async () => {
      const mine = ++sequence.current;
      currentQuery.current = query;
      offset.current = 0;
      busy.current = true;
      setOptions([]);
      setHasMore(true);
      setLoadingFirst(true);
      setFetchingMore(false);
      try {
        const page = await onSearch(query, 0, pageSize);
        if (mine !== sequence.current) return;
        setOptions(appendNew([], page));
        setHasMore(page.length === pageSize);
      } catch (error) {
        if (mine !== sequence.current) return;
        console.error(firstPageErrorText, error);
        setOptions([]);
        setHasMore(false);
      } finally {
        if (mine === sequence.current) {
          busy.current = false;
          setLoadingFirst(false);
          setFirstPageLoaded(true);
        }
      }
    }, debounceMs);
    return () => clearTimeout(timer);
  }, [active, onSearch, query, pageSize, debounceMs, firstPageErrorText]);

  // A closed picker forgets its outstanding searches.
  useEffect(() => {
    if (active) return;
    sequence.current += 1;
    busy.current = false;
  }, [active]);

  const loadMore = useCallback(async () => {
    if (!onSearch || busy.current || !hasMore) return;
    const mine = sequence.current;
    const start = offset.current + pageSize;
    busy.current = true;
    setFetchingMore(true);
    try {
      const page = await onSearch(currentQuery.current, start, start + pageSize);
      if (mine !== sequence.current) return;
      offset.current = start;
      setOptions((list) => appendNew(list, page));
      setHasMore(page.length === pageSize);
    } catch (error) {
      if (mine !== sequence.current) return;
      console.error(loadMoreErrorText, error);
      // Stop here: the sentinel would otherwise retry the failing page without end.
      setHasMore(false);
    } finally {
      if (mine === sequence.current) {
        busy.current = false;
        setFetchingMore(false);
      }
    }
  }, [onSearch, hasMore, pageSize, loadMoreErrorText]);

  return { options, hasMore, loadingFirst, firstPageLoaded, isFetching: loadingFirst || fetchingMore, loadMore };
}
