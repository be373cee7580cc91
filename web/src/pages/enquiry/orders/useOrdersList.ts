import { useNumberedPages } from "@/shared/pageUtils";
import type { OrderFilterBody } from "./orderFilter";
import { fetchOrdersPage, pageCountOf } from "./orderListRequests";

const listOptions = { loaderTitle: "Loading orders...", failureText: "Failed to load orders" };

/** The orders list: back to page 1 whenever the filter changes; only the latest reply is used. */
export function useOrdersList(filters: OrderFilterBody) {
  const list = useNumberedPages(filters, fetchOrdersPage, listOptions);
  const total = list.extras?.total;
  return {
    rows: list.data ?? [],
    total,
    page: list.page,
    totalPages: pageCountOf(total ?? 0),
    isLoading: list.isLoading,
    changePage: list.changePage,
    reloadCurrent: list.reloadCurrent,
    reloadFirst: list.reloadFirst,
  };
}
