import { showToast } from "@/shared/kit";
import { pagesByOffset, useInfiniteList, useUrlSyncedSearch } from "@/shared/pageUtils";
import { productHeadRequests, type NamedRow } from "../shared/products/productRequests";

export const HEAD_PAGE_SIZE = 20;
const SEARCH_LIMIT = 30;

const onLoadFailed = (failure: { message: string }) => {
  console.error("Failed to load product heads:", failure.message);
  showToast("Failed to load product heads", { variant: "danger" });
};
const searchHeads = async (query: string) => {
  const found = await productHeadRequests.search(query, SEARCH_LIMIT);
  if (found.ok) return Array.isArray(found.data) ? found.data : [];
  showToast("Search failed. Please try again.", { variant: "danger" });
  return [];
};

/** The heads list: pages of 20 while the search box is empty, else up to 30 matches. */
export function useProductHeadList() {
  const search = useUrlSyncedSearch("search", 350);
  const list = useInfiniteList({
    ...pagesByOffset<NamedRow>(HEAD_PAGE_SIZE, productHeadRequests.page),
    search: { query: search.debounced, find: searchHeads },
    loaderTitle: "Loading product heads...",
    onFailure: onLoadFailed,
  });
  return { search, list };
}
