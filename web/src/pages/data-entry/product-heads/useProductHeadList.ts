import { useEffect } from "react";
import { showToast } from "@/shared/kit";
import { productHeadRequests, type NamedRow } from "../shared/products/productRequests";
import { underLoader } from "../shared/products/underLoader";
import { useSearchablePagedList } from "../shared/products/usePagedRecords";

export const HEAD_PAGE_SIZE = 20;
const SEARCH_LIMIT = 30;

const onLoadError = (failure: { message: string }) => {
  console.error("Failed to load product heads:", failure.message);
  showToast("Failed to load product heads", { variant: "danger" });
};
const onSearchError = () => showToast("Search failed. Please try again.", { variant: "danger" });
const searchHeads = (query: string) => productHeadRequests.search(query, SEARCH_LIMIT);
const underFirstLoadLoader = (work: () => Promise<void>) => underLoader("Loading product heads...", work);

/** The heads list: pages of 20 while the search box is empty, else up to 30 matches. */
export function useProductHeadList() {
  const list = useSearchablePagedList<NamedRow>({
    pageSize: HEAD_PAGE_SIZE,
    loadPage: productHeadRequests.page,
    onError: onLoadError,
    aroundFirstPage: underFirstLoadLoader,
    search: searchHeads,
    onSearchError,
  });
  const { reload } = list;
  useEffect(() => {
    void reload();
  }, [reload]);
  return list;
}
