import { useCallback, useEffect, useRef, useState } from "react";

/** One loaded page: its rows, where the next page starts and whether there is one. */
export type ListPage<Row> = { rows: Row[]; next: number; hasMore: boolean };

/**
 * A list loaded page by page from `first` onward. `fetchPage` answers a page, or null when the
 * page failed (its caller tells the user); a new `fetchPage` reloads from the start. Each
 * reload starts a new generation and a reply of an older one is dropped; "load more" runs only
 * when there is more, no load is running and no other "load more" is.
 */
export function useInfiniteList<Row extends { _id: string }>(fetchPage: (cursor: number) => Promise<ListPage<Row> | null>, first: number) {
  const [rows, setRows] = useState<Row[]>([]);
  const [hasMore, setHasMore] = useState(false);
  const [isFetching, setIsFetching] = useState(false);
  const generation = useRef(0);
  const nextCursor = useRef(first);
  const loadingMore = useRef(false);
  const more = useRef(false);
  const busy = useRef(false);

  const load = useCallback(
    async (cursor: number, ticket: number) => {
      busy.current = true;
      setIsFetching(true);
      const page = await fetchPage(cursor);
      if (ticket !== generation.current) return;
      busy.current = false;
      setIsFetching(false);
      more.current = page?.hasMore === true;
      if (!page) {
        setHasMore(false);
        return;
      }
      nextCursor.current = page.next;
      setHasMore(page.hasMore);
      setRows((current) => (cursor === first ? page.rows : [...current, ...page.rows]));
    },
    [fetchPage, first],
  );

  const reload = useCallback(() => {
    const ticket = ++generation.current;
    loadingMore.current = false;
    more.current = false;
    nextCursor.current = first;
    setRows([]);
    void load(first, ticket);
  }, [load, first]);

  const loadMore = useCallback(() => {
    if (loadingMore.current || busy.current || !more.current) return;
    loadingMore.current = true;
    const ticket = generation.current;
    void load(nextCursor.current, ticket).finally(() => {
      if (ticket === generation.current) loadingMore.current = false;
    });
  }, [load]);

  /** Takes one row out of the loaded list without asking the service again. */
  const removeRow = useCallback((id: string) => setRows((current) => current.filter((row) => row._id !== id)), []);

  useEffect(reload, [reload]);

  return { rows, hasMore, isFetching, loadMore, reload, removeRow };
}
