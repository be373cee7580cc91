import { useCallback, useEffect, useRef, useState } from "react";
import { showToast } from "@/shared/kit/showToast";
import { fetchDraftPage, type DraftRow } from "./draftRequests";

export const DRAFTS_PER_PAGE = 20;

export const pageCount = (total: number) => Math.max(1, Math.ceil(total / DRAFTS_PER_PAGE));

/**
 * The page to show after page `page` came back with `rowCount` rows out of `total`: a page
 * past the end while drafts remain (its only draft was just deleted) gives way to the last
 * page; an empty first page stays, as the list is empty.
 */
export function pageToShow(page: number, rowCount: number, total: number): number {
  if (rowCount > 0 || page <= 1 || total <= 0) return page;
  return Math.min(page - 1, pageCount(total));
}

type DraftsState = { status: "loading" | "failed" | "loaded"; page: number; rows: DraftRow[]; total: number };

/** The drafts list, twenty to a page; `reload` asks the current page again (after a delete). */
export function useDraftPages() {
  const [state, setState] = useState<DraftsState>({ status: "loading", page: 1, rows: [], total: 0 });
  const request = useRef(0);

  const load = useCallback(async (page: number) => {
    const sequence = ++request.current;
    setState((previous) => ({ ...previous, status: "loading", page }));
    const start = (page - 1) * DRAFTS_PER_PAGE;
    const result = await fetchDraftPage(start, start + DRAFTS_PER_PAGE);
    if (sequence !== request.current) return;
    if (!result.ok) {
      showToast("Error loading drafts", { variant: "danger" });
      setState({ status: "failed", page, rows: [], total: 0 });
      return;
    }
    const { rows, totalCount } = result.data;
    const shown = pageToShow(page, rows.length, totalCount);
    if (shown !== page) return void load(shown);
    setState({ status: "loaded", page, rows, total: totalCount });
  }, []);

  useEffect(() => {
    void load(1);
  }, [load]);

  return {
    ...state,
    pages: pageCount(state.total),
    goTo: (page: number) => void load(page),
    reload: () => void load(state.page),
  };
}
