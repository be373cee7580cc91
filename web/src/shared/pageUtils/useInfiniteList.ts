import { useCallback, useEffect, useLayoutEffect, useRef, useState } from "react";
import { globalLoader } from "@/core/loader";
import type { ServiceFailure } from "@/core/service";
import type { PageResult } from "./pageResult";

/** One loaded page: its rows, where the next page starts and whether there is one. */
export type ListPage<Row> = { rows: Row[]; next: number; hasMore: boolean };

/** A search whose matches stand in for the pages while its text is not blank. */
export type ListSearch<Row> = {
  query: string;
  /** The matches of the trimmed text; a failure answers an empty list (after telling the user, if it should). */
  find: (text: string) => Promise<Row[]>;
  /** Wait after the last change of the text before asking; none when omitted. */
  delayMs?: number;
};

export type InfiniteListOptions<Row, Data, Extras> = {
  /** Asks the page starting at `cursor` (an offset or a page number). */
  fetchPage: (cursor: number) => Promise<PageResult<Data, Extras>>;
  /** Reads an answered page: its rows, where the next one starts and whether there is one. */
  readPage: (data: Data, extras: Extras | undefined, cursor: number) => ListPage<Row>;
  /** The cursor of the first page. */
  first: number;
  /** What is listed (the filters as JSON, an owner's id): a change empties the list and loads it from the first page. */
  listKey?: string;
  /** `reload` empties the list at once rather than showing the old rows until the first page is back. */
  emptyOnReload?: boolean;
  /** While false nothing loads and replies still on their way are dropped. */
  enabled?: boolean;
  /** Title of the global loader while a first page loads; no loader when omitted. */
  loaderTitle?: string;
  /** Told of a failed load; loading stops there until `reload`. */
  onFailure?: (failure: ServiceFailure) => void;
  search?: ListSearch<Row>;
  /** A row's identity, for `removeRow` and to list a row only once; `_id` by default. */
  rowId?: (row: Row) => unknown;
};

const idOf = (row: unknown) => (row as { _id?: unknown } | null)?._id;

/** `page`'s rows not listed yet (nor twice in the page); rows without an identity always pass. */
function unlisted<Row>(listed: readonly Row[], page: readonly Row[], rowId: (row: Row) => unknown): Row[] {
  const seen = new Set(listed.map(rowId));
  return page.filter((row) => {
    const id = rowId(row);
    if (id === undefined || id === null) return true;
    if (seen.has(id)) return false;
    seen.add(id);
    return true;
  });
}

/** A reader for pages asked by offset: the rows are `data`, and a short page ends the list. */
export const offsetPages =
  (pageSize: number) =>
  <Row>(data: Row[] | null | undefined, _extras: unknown, cursor: number): ListPage<Row> => {
    const rows = Array.isArray(data) ? data : [];
    return { rows, next: cursor + rows.length, hasMore: rows.length >= pageSize };
  };

/** The paging of a list asked by position, records `start` to `end` − 1, from the first record on. */
export const pagesByOffset = <Row>(pageSize: number, loadPage: (start: number, end: number) => Promise<PageResult<Row[]>>) => ({
  first: 0,
  fetchPage: (start: number) => loadPage(start, start + pageSize),
  readPage: offsetPages(pageSize)<Row>,
});

/**
 * A list loaded page by page, "load more" appending the next page, with an optional search
 * whose matches replace the pages. One page request runs at a time, none after the end and
 * none after a failed load until `reload`, which starts again from the first page (the rows
 * shown meanwhile unless `emptyOnReload`) and drops the replies of older loads. The first
 * page loads on mount and whenever `listKey` changes, the list emptied first.
 */
export function useInfiniteList<Row, Data, Extras = unknown>(options: InfiniteListOptions<Row, Data, Extras>) {
  const { first, listKey, enabled = true, search } = options;
  const [rows, setRows] = useState<Row[]>([]);
  const [hasMore, setHasMore] = useState(true);
  const [isFetching, setFetching] = useState(false);
  const [loadedOnce, setLoadedOnce] = useState(false);
  const [firstPages, setFirstPages] = useState(0);
  const [matches, setMatches] = useState<Row[] | null>(null);
  const [lastReply, setLastReply] = useState<{ data: Data; extras: Extras | undefined } | undefined>(undefined);
  const [searching, setSearching] = useState(false);
  const state = useRef({ rows: [] as Row[], next: first, hasMore: false, busy: false, generation: 0, searchSeq: 0 });
  const latest = useRef(options);
  useLayoutEffect(() => {
    latest.current = options;
  });

  const load = useCallback(async (fresh: boolean) => {
    const current = state.current;
    if (!fresh && (current.busy || !current.hasMore)) return;
    const generation = fresh ? ++current.generation : current.generation;
    const { fetchPage, readPage, onFailure, loaderTitle, first: start, rowId = idOf } = latest.current;
    const cursor = fresh ? start : current.next;
    current.busy = true;
    setFetching(true);
    const token = fresh && loaderTitle ? globalLoader.show(loaderTitle) : undefined;
    try {
      const result = await fetchPage(cursor);
      if (generation !== current.generation) return;
      if (!result.ok) {
        current.hasMore = false;
        setHasMore(false);
        onFailure?.(result);
        return;
      }
      const page = readPage(result.data, result.extras, cursor);
      current.rows = fresh ? unlisted([], page.rows, rowId) : [...current.rows, ...unlisted(current.rows, page.rows, rowId)];
      current.next = page.next;
      current.hasMore = page.hasMore;
      setRows(current.rows);
      setHasMore(page.hasMore);
      setLastReply({ data: result.data, extras: result.extras });
      if (fresh) setFirstPages((count) => count + 1);
    } finally {
      if (token) globalLoader.hide(token);
      if (generation === current.generation) {
        current.busy = false;
        setFetching(false);
        setLoadedOnce(true);
      }
    }
  }, []);

  const reload = useCallback(() => {
    if (latest.current.emptyOnReload) {
      state.current.rows = [];
      setRows([]);
    }
    void load(true);
  }, [load]);
  const loadMore = useCallback(() => void load(false), [load]);

  // On mount, for another list and once enabled; the rows of the one before are not shown meanwhile.
  const listedKey = useRef(listKey);
  useEffect(() => {
    const current = state.current;
    if (listedKey.current !== listKey) {
      listedKey.current = listKey;
      current.rows = [];
      current.hasMore = false;
      setRows([]);
      setLoadedOnce(false);
    }
    if (enabled) return reload();
    // Disabled: whatever is on its way belongs to no one.
    current.generation += 1;
    current.busy = false;
    setFetching(false);
  }, [listKey, enabled, reload]);

  useEffect(
    () => () => {
      state.current.generation += 1;
      state.current.searchSeq += 1;
    },
    [],
  );

  const text = search?.query.trim() ?? "";
  const delayMs = search?.delayMs ?? 0;
  useEffect(() => {
    const seq = ++state.current.searchSeq;
    if (!text) {
      setMatches(null);
      setSearching(false);
      return;
    }
    const ask = () => {
      const find = latest.current.search?.find;
      if (!find) return;
      setSearching(true);
      void find(text).then((found) => {
        if (seq !== state.current.searchSeq) return;
        setSearching(false);
        setMatches(found);
      });
    };
    if (delayMs <= 0) return ask();
    const timer = setTimeout(ask, delayMs);
    return () => clearTimeout(timer);
    // A reload of the list asks the search again too.
  }, [text, delayMs, firstPages]);

  /** Changes the loaded rows and the matches alike (a rename shown in place, say). */
  const updateRows = useCallback((change: (list: Row[]) => Row[]) => {
    state.current.rows = change(state.current.rows);
    setRows(state.current.rows);
    setMatches((list) => (list ? change(list) : list));
  }, []);

  /** Takes one row out of the loaded list and the matches without asking the service again. */
  const removeRow = useCallback(
    (id: unknown) => {
      const rowId = latest.current.rowId ?? idOf;
      updateRows((list) => list.filter((row) => rowId(row) !== id));
    },
    [updateRows],
  );

  return {
    /** The rows to show: the search's matches while searching, else the pages loaded so far. */
    rows: matches ?? rows,
    /** The search's matches are shown (no further pages to load meanwhile). */
    isSearching: matches !== null,
    /** A search has been asked and its reply is awaited. */
    searching,
    /** The pages loaded so far, whatever the search shows. */
    loadedRows: rows,
    loadedCount: rows.length,
    hasMore,
    isFetching,
    loadedOnce,
    /** The latest answered page's data and extras, for the counters a reply carries. */
    lastReply,
    loadMore,
    reload,
    removeRow,
    updateRows,
  };
}

/** The list's count as headings show it: "<n>", or "<n>+" while more pages exist. */
export const loadedCountLabel = (count: number, hasMore: boolean) => `${count}${hasMore && count > 0 ? "+" : ""}`;
