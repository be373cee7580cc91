import { useNumberedPages } from "@/shared/pageUtils";
import { fetchDeliveryEntries, type HistoryFilterBody } from "../deliveryDeskRequests";

const loadHistoryPage = (body: HistoryFilterBody, page: number) => fetchDeliveryEntries(body, page, "Failed to load delivery history");
const listOptions = { failureText: "Failed to load delivery history" };

/** The delivery history, 20 a page under the status and the advanced filter; pages as the reply counts them. */
export function useDeliveryHistory(body: HistoryFilterBody) {
  const list = useNumberedPages(body, loadHistoryPage, listOptions);
  const pages = list.data?.pages;
  return {
    rows: list.data?.docs ?? [],
    total: typeof list.data?.total === "number" ? list.data.total : undefined,
    page: list.page,
    totalPages: typeof pages === "number" && pages > 0 ? pages : 1,
    isLoading: list.isLoading,
    /** The first page has been answered (or refused). */
    loaded: list.data !== undefined || list.failed,
    changePage: list.changePage,
    reloadFirst: list.reloadFirst,
  };
}
