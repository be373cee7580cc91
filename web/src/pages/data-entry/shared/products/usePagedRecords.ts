import { useCallback, useEffect, useRef, useState } from "react";
import type { ServiceFailure, ServiceResult } from "@/core/service";
import { useUrlSyncedSearch } from "@/shared/pageUtils";

export type PagedRecordsOptions<Row> = {
  pageSize: number;
  /** Reads the rows at positions [start, end). */
  loadPage: (start: number, end: number) => Promise<ServiceResult<Row[]>>;
  onError: (failure: ServiceFailure) => void;
  /** Runs around the first page of each (re)load, e.g. to show the global loader. */
  aroundFirstPage?: (work: () => Promise<void>) => Promise<void>;
};

/**
 * A list read page by page: the first page replaces the rows, later pages are
 * appended, a short page ends the list, and only one page request runs at a time.
 * `reload` starts again from the first page; answers of an earlier load are dropped.
 */
export function usePagedRecords<Row>({ pageSize, loadPage, onError, aroundFirstPage }: PagedRecordsOptions<Row>) {
  const [rows, setRows] = useState<Row[]>([]);
  const [hasMore, setHasMore] = useState(true);
  const [isFetching, setIsFetching] = useState(false);
  const inFlight = useRef(false);
  const nextStart = useRef(0);
  const generation = useRef(0);
  const latest = useRef({ loadPage, onError, aroundFirstPage });
  useEffect(() => {
    latest.current = { loadPage, onError, aroundFirstPage };
  });

  const fetchPage = useCallback(
    async (first: boolean) => {
      if (inFlight.current && !first) return;
      const mine = first ? ++generation.current : generation.current;
      inFlight.current = true;
      setIsFetching(true);
      const start = first ? 0 : nextStart.current;
      const work = async () => {
        const result = await latest.current.loadPage(start, start + pageSize);
        if (mine !== generation.current) return;
        if (!result.ok) {
          setHasMore(false);
          latest.current.onError(result);
          return;
        }
        const page = Array.isArray(result.data) ? result.data : [];
        nextStart.current = start + page.length;
        setRows((previous) => (first ? page : [...previous, ...page]));
        setHasMore(page.length >= pageSize);
      };
      try {
        if (first && latest.current.aroundFirstPage) await latest.current.aroundFirstPage(work);
        else await work();
      } finally {
        if (mine === generation.current) {
          inFlight.current = false;
          setIsFetching(false);
        }
      }
    },
    [pageSize],
  );

  const reload = useCallback(() => {
    setRows([]);
    setHasMore(true);
    return fetchPage(true);
  }, [fetchPage]);
  const loadMore = useCallback(() => void fetchPage(false), [fetchPage]);

  return { rows, hasMore, isFetching, loadMore, reload };
}

/**
 * The matches of a search text (already debounced); empty text means no search.
 * An older answer that arrives after a newer search is dropped.
 */
export function useSearchMatches<Row>(query: string, search: (query: string) => Promise<ServiceResult<Row[]>>, onError: (failure: ServiceFailure) => void) {
  const [matches, setMatches] = useState<Row[]>([]);
  const [isSearching, setIsSearching] = useState(false);
  const [version, setVersion] = useState(0);
  const latest = useRef({ search, onError });
  useEffect(() => {
    latest.current = { search, onError };
  });

  useEffect(() => {
    const text = query.trim();
    if (!text) {
      setMatches([]);
      setIsSearching(false);
      return;
    }
    let current = true;
    setIsSearching(true);
    void latest.current.search(text).then((result) => {
      if (!current) return;
      setIsSearching(false);
      if (result.ok) setMatches(Array.isArray(result.data) ? result.data : []);
      else {
        setMatches([]);
        latest.current.onError(result);
      }
    });
    return () => {
      current = false;
    };
  }, [query, version]);

  /** Asks again for the same text (after an add, edit or delete). */
  const refresh = useCallback(() => setVersion((n) => n + 1), []);
  return { matches, isSearching, refresh };
}

export type SearchablePagedListOptions<Row> = PagedRecordsOptions<Row> & {
  /** Up to the page's limit of matches for a non-empty search text. */
  search: (query: string) => Promise<ServiceResult<Row[]>>;
  onSearchError: (failure: ServiceFailure) => void;
};

/**
 * A list page's rows: pages while the search box (kept in the address as `search`,
 * 350 ms after the last keystroke) is empty, else the search's matches.
 */
export function useSearchablePagedList<Row>({ search, onSearchError, ...paging }: SearchablePagedListOptions<Row>) {
  const searchBox = useUrlSyncedSearch("search", 350);
  const paged = usePagedRecords<Row>(paging);
  const found = useSearchMatches<Row>(searchBox.debounced, search, onSearchError);
  const { reload } = paged;
  const { refresh } = found;

  /** After an add, edit or delete: the list again from its first page, and the search asked again. */
  const reloadAll = useCallback(() => {
    void reload();
    refresh();
  }, [reload, refresh]);

  const searching = searchBox.debounced.trim() !== "";
  return {
    search: searchBox,
    searching,
    rows: searching ? found.matches : paged.rows,
    isLoading: searching ? found.isSearching : paged.isFetching && paged.rows.length === 0,
    /** Rows loaded by paging, whatever the search shows. */
    loadedCount: paged.rows.length,
    hasMore: paged.hasMore,
    isFetching: paged.isFetching,
    loadMore: paged.loadMore,
    reload,
    reloadAll,
  };
}
