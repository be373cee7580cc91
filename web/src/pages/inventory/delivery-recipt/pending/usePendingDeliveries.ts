import { useNumberedPages } from "@/shared/pageUtils";
import { DESK_PAGE_SIZE, fetchPendingDeliveries, type PendingFilterBody } from "../deliveryDeskRequests";

const listOptions = { loaderTitle: "Loading pending deliveries...", failureText: "Failed to load orders" };

/** Orders still to deliver, 20 a page, with the stock and pending arrivals of their codes. */
export function usePendingDeliveries(filters: PendingFilterBody) {
  const list = useNumberedPages(filters, fetchPendingDeliveries, listOptions);
  const total = list.extras?.total ?? 0;
  return {
    rows: list.data ?? [],
    stock: list.extras?.stockData ?? {},
    pendingArrival: list.extras?.pendingArrivalData ?? {},
    page: list.page,
    totalPages: Math.max(1, Math.ceil(total / DESK_PAGE_SIZE)),
    isLoading: list.isLoading,
    changePage: list.changePage,
    reloadCurrent: list.reloadCurrent,
  };
}
