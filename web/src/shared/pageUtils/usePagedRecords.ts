import { useCallback, useEffect, useLayoutEffect, useRef, useState } from "react";
import { globalLoader } from "@/core/loader";
import type { DataResult, ServiceFailure } from "@/core/service";

export type PagedRecordsOptions<Row> = {
  pageSize: number;
  /** One page by position: records `start` to `end` − 1. */
  loadPage: (start: number, end: number) => Promise<DataResult<Row[]>>;
  /** Matches of a search text; a failure answers an empty list (after telling the user, if it should). */
  searchRecords: (query: string) => Promise<Row[]>;
  /** The (debounced) search text; a blank text shows the paged list. */
  query: string;
  /** Title of the global loader while a first page loads; no loader when omitted. */
  firstLoadTitle?: string;
  onLoadFailed: (failure: ServiceFailure) => void;
  /**
   * Whose records are listed (an owner's id, say): when it changes, the list empties
   * and starts again from its first page.
   */
  listKey?: string;
};

/**
 * A list read page by page (a short page ends it) with a search whose matches
 * replace the pages. One page request runs at a time, none after the end, and
 * none after a failed load until `reload`, which starts again from the first page
 * and drops the answers of older loads. The first page loads on mount.
 */
export function usePagedRecords<Row>({ pageSize, loadPage, searchRecords, query, firstLoadTitle, onLoadFailed, listKey }: PagedRecordsOptions<Row>) {
  const [rows, setRows] = useState<Row[]>([]);
  const [hasMore, setHasMore] = useState(true);
  const [isFetching, setFetching] = useState(false);
  const [loadedOnce, setLoadedOnce] = useState(false);
  const [matches, setMatches] = useState<Row[] | null>(null);
  const state = useRef({ rows: [] as Row[], hasMore: true, busy: false, generation: 0, searchSeq: 0 });
  const latest = useRef({ loadPage, searchRecords, onLoadFailed, firstLoadTitle, pageSize });
  useLayoutEffect(() => {
    latest.current = { loadPage, searchRecords, onLoadFailed, firstLoadTitle, pageSize };
  });

  const load = useCallback(async (fresh: boolean) => {
    const current = state.current;
    if (!fresh && (current.busy || !current.hasMore)) return;
    const generation = fresh ? ++current.generation : current.generation;
    const { loadPage: fetchPage, onLoadFailed: failed, firstLoadTitle: title, pageSize: size } = latest.current;
    const start = fresh ? 0 : current.rows.length;
    current.busy = true;
    setFetching(true);
    const token = start === 0 && title ? globalLoader.show(title) : undefined;
    try {
      const result = await fetchPage(start, start + size);
      if (generation !== current.generation) return;
      if (!result.ok) {
        current.hasMore = false;
        setHasMore(false);
        failed(result);
        return;
      }
      const page = Array.isArray(result.data) ? result.data : [];
      current.rows = fresh ? page : [...current.rows, ...page];
      current.hasMore = page.length >= size;
      setRows(current.rows);
      setHasMore(current.hasMore);
    } finally {
      if (token) globalLoader.hide(token);
      if (generation === current.generation) {
        current.busy = false;
        setFetching(false);
        setLoadedOnce(true);
      }
    }
  }, []);

  const reload = useCallback(() => void load(true), [load]);
  const loadMore = useCallback(() => void load(false), [load]);

  // On mount, and for another owner: the rows of the one before are not shown meanwhile.
  const listedKey = useRef(listKey);
  useEffect(() => {
    if (listedKey.current !== listKey) {
      listedKey.current = listKey;
      state.current.rows = [];
      setRows([]);
      setLoadedOnce(false);
    }
    reload();
  }, [listKey, reload]);

  const trimmed = query.trim();
  useEffect(() => {
    const seq = ++state.current.searchSeq;
    if (!trimmed) {
      setMatches(null);
      return;
    }
    void latest.current.searchRecords(trimmed).then((found) => {
      if (seq === state.current.searchSeq) setMatches(found);
    });
    // A reload of the list (new `rows`) asks the search again too.
  }, [trimmed, rows]);

  return {
    /** The rows to show: the search's matches while searching, else the pages loaded so far. */
    rows: matches ?? rows,
    /** The search's matches are shown (no further pages to load meanwhile). */
    isSearching: matches !== null,
    /** The pages loaded so far, whatever the search shows. */
    loadedRows: rows,
    loadedCount: rows.length,
    hasMore,
    isFetching,
    loadedOnce,
    loadMore,
    reload,
  };
}

/** The list's count as headings show it: "<n>", or "<n>+" while more pages exist. */
export const loadedCountLabel = (count: number, hasMore: boolean) => `${count}${hasMore && count > 0 ? "+" : ""}`;
