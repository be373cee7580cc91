import { useState } from "react";
import { showToast } from "@/shared/kit";
import { offsetPages, useInfiniteList } from "@/shared/pageUtils";
import { loadMakesPage, MAKES_PAGE_SIZE, searchMakes, type MakeRow } from "./makeRequests";

export const MAKE_SEARCH_DELAY_MS = 350;

const failed = (failure: { message: string }) => showToast(failure.message, { variant: "danger" });

async function findMakes(text: string): Promise<MakeRow[]> {
  const result = await searchMakes(text);
  if (result.ok) return Array.isArray(result.data) ? result.data : [];
  failed(result);
  return [];
}

/**
 * The manufacturers list: pages of 20 for the infinite loader, and a search 350 ms after the
 * last keystroke whose results stand in for the list while the box holds text.
 */
export function useMakesList() {
  const [query, setQuery] = useState("");
  const list = useInfiniteList({
    first: 0,
    fetchPage: loadMakesPage,
    readPage: offsetPages(MAKES_PAGE_SIZE)<MakeRow>,
    loaderTitle: "Loading manufacturers...",
    onFailure: failed,
    search: { query, find: findMakes, delayMs: MAKE_SEARCH_DELAY_MS },
  });

  /** Shows a new name in place, in the list and in the search results. */
  const renameInPlace = (id: string, name: string) => list.updateRows((rows) => rows.map((row) => (row._id === id ? { ...row, name } : row)));

  return {
    rows: list.loadedRows,
    hasMore: list.hasMore,
    isFetching: list.isFetching,
    loadMore: list.loadMore,
    /** Back to the first page (after an add or a delete). */
    reload: list.reload,
    query,
    setQuery,
    results: list.isSearching ? list.rows : null,
    searching: list.searching,
    renameInPlace,
    /** Takes a deleted make out of the search results; the list itself reloads. */
    dropFromResults: list.removeRow,
  };
}
