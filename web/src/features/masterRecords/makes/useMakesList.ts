import { useCallback, useEffect, useRef, useState } from "react";
import { globalLoader } from "@/core/loader";
import { showToast } from "@/shared/kit";
import { loadMakesPage, MAKES_PAGE_SIZE, searchMakes, type MakeRow } from "./makeRequests";

export const MAKE_SEARCH_DELAY_MS = 350;

/**
 * The manufacturers list: pages of 20 for the infinite loader, and a search with its own
 * timer whose results stand in for the list while the box holds text.
 */
export function useMakesList() {
  const [rows, setRows] = useState<MakeRow[]>([]);
  const [hasMore, setHasMore] = useState(true);
  const [isFetching, setIsFetching] = useState(false);
  const [query, setQuery] = useState("");
  const [results, setResults] = useState<MakeRow[] | null>(null);
  const [searching, setSearching] = useState(false);
  const nextStart = useRef(0);
  const busy = useRef(false);
  const listGeneration = useRef(0);
  const searchSequence = useRef(0);

  const loadMore = useCallback(async () => {
    if (busy.current) return;
    busy.current = true;
    const generation = listGeneration.current;
    const start = nextStart.current;
    const token = start === 0 ? globalLoader.show("Loading manufacturers...") : undefined;
    setIsFetching(true);
    try {
      const result = await loadMakesPage(start);
      if (generation !== listGeneration.current) return;
      if (!result.ok) {
        showToast(result.message, { variant: "danger" });
        setHasMore(false);
        return;
      }
      const page = Array.isArray(result.data) ? result.data : [];
      nextStart.current = start + page.length;
      setRows((previous) => (start === 0 ? page : [...previous, ...page.filter((row) => !previous.some((seen) => seen._id === row._id))]));
      setHasMore(page.length === MAKES_PAGE_SIZE);
    } finally {
      if (token) globalLoader.hide(token);
      if (generation === listGeneration.current) {
        busy.current = false;
        setIsFetching(false);
      }
    }
  }, []);

  /** Back to the first page (after an add or a delete). */
  const reload = useCallback(() => {
    listGeneration.current += 1;
    busy.current = false;
    nextStart.current = 0;
    setHasMore(true);
    void loadMore();
  }, [loadMore]);

  useEffect(() => {
    void loadMore();
  }, [loadMore]);

  useEffect(() => {
    const text = query.trim();
    const mine = ++searchSequence.current;
    if (!text) {
      setResults(null);
      setSearching(false);
      return;
    }
    const timer = setTimeout(async () => {
      setSearching(true);
      const result = await searchMakes(text);
      if (mine !== searchSequence.current) return;
      setSearching(false);
      if (!result.ok) {
        showToast(result.message, { variant: "danger" });
        setResults([]);
        return;
      }
      setResults(Array.isArray(result.data) ? result.data : []);
    }, MAKE_SEARCH_DELAY_MS);
    return () => clearTimeout(timer);
  }, [query]);

  /** Shows a new name in place, in the list and in the search results. */
  const renameInPlace = useCallback((id: string, name: string) => {
    const rename = (list: MakeRow[]) => list.map((row) => (row._id === id ? { ...row, name } : row));
    setRows(rename);
    setResults((list) => (list ? rename(list) : list));
  }, []);

  /** Takes a deleted make out of the search results; the list itself reloads. */
  const dropFromResults = useCallback((id: string) => setResults((list) => (list ? list.filter((row) => row._id !== id) : list)), []);

  return { rows, hasMore, isFetching, loadMore, reload, query, setQuery, results, searching, renameInPlace, dropFromResults };
}
