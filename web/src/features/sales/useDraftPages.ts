import { useNumberedPages } from "@/shared/pageUtils";
import { fetchDraftPage, type DraftPage, type DraftRow } from "./draftRequests";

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

const showLastPage = (data: DraftPage, _extras: unknown, page: number) => pageToShow(page, data.rows.length, data.totalCount);

const listOptions = { failureText: "Error loading drafts", pageToShow: showLastPage };

const loadDrafts = (_filters: null, page: number) => {
  const start = (page - 1) * DRAFTS_PER_PAGE;
  return fetchDraftPage(start, start + DRAFTS_PER_PAGE);
};

/** The drafts list, twenty to a page; `reload` asks the current page again (after a delete). */
export function useDraftPages() {
  const list = useNumberedPages(null, loadDrafts, listOptions);
  const shown = list.failed ? undefined : list.data;
  return {
    status: list.isLoading ? ("loading" as const) : list.failed ? ("failed" as const) : ("loaded" as const),
    page: list.page,
    rows: shown?.rows ?? ([] as DraftRow[]),
    total: shown?.totalCount ?? 0,
    pages: pageCount(shown?.totalCount ?? 0),
    goTo: list.changePage,
    reload: list.reloadCurrent,
  };
}
