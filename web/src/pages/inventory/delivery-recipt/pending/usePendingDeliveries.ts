import { useNumberedPages, withBodyExtras } from "@/shared/pageUtils";
import { DESK_PAGE_SIZE, fetchPendingDeliveries, type PendingFilterBody } from "../deliveryDeskRequests";

type PendingReplyExtras = { total?: unknown; stockData?: unknown; pendingArrivalData?: unknown };

const numberMap = (value: unknown): Record<string, number> => {
  if (value === null || typeof value !== "object" || Array.isArray(value)) return {};
  return Object.fromEntries(Object.entries(value).filter((entry): entry is [string, number] => typeof entry[1] === "number" && Number.isFinite(entry[1])));
};

const loadPending = async (filters: PendingFilterBody, page: number) => withBodyExtras(await fetchPendingDeliveries(filters, page));

const listOptions = { loaderTitle: "Loading pending deliveries...", failureText: "Failed to load orders" };

/** Orders still to deliver, 20 a page, with the stock and pending arrivals of their codes. */
export function usePendingDeliveries(filters: PendingFilterBody) {
  const list = useNumberedPages(filters, loadPending, listOptions);
  const extras = (list.extras ?? {}) as PendingReplyExtras;
  const total = typeof extras.total === "number" && Number.isFinite(extras.total) ? extras.total : 0;
  return {
    rows: Array.isArray(list.data) ? list.data : [],
    stock: numberMap(extras.stockData),
    pendingArrival: numberMap(extras.pendingArrivalData),
    page: list.page,
    totalPages: Math.max(1, Math.ceil(total / DESK_PAGE_SIZE)),
    isLoading: list.isLoading,
    changePage: list.changePage,
    reloadCurrent: list.reloadCurrent,
  };
}
