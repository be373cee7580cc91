import { useState } from "react";
import type { DataResult } from "@/core/service";
import { showToast } from "@/shared/kit";
import { useDebouncedValue, pagesByOffset, useInfiniteList } from "@/shared/pageUtils";

export const PLACE_SEARCH_DELAY_MS = 350;

export type PlaceListOptions<Row> = {
  pageSize: number;
  loadPage: (start: number, end: number) => Promise<DataResult<Row[]>>;
  searchRecords: (query: string) => Promise<Row[]>;
  firstLoadTitle?: string;
  /** The danger toast of a failed load. */
  failedText: string;
  /** The parent whose places are listed. */
  listKey?: string;
};

/**
 * A list of godowns, rooms or racks with its search box: 350 ms after the last keystroke the
 * matches replace the list, and a cleared box shows the list again.
 */
export function usePlaceList<Row>({ failedText, pageSize, loadPage, searchRecords, firstLoadTitle, listKey }: PlaceListOptions<Row>) {
  const [query, setQuery] = useState("");
  const debounced = useDebouncedValue(query, PLACE_SEARCH_DELAY_MS);
  const list = useInfiniteList({
    ...pagesByOffset(pageSize, loadPage),
    search: { query: debounced, find: searchRecords },
    loaderTitle: firstLoadTitle,
    listKey,
    onFailure: () => showToast(failedText, { variant: "danger" }),
  });
  return { ...list, query, setQuery, hasSearchText: query.trim() !== "" };
}
