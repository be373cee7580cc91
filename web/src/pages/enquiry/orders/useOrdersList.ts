import { useNumberedPages, withBodyExtras } from "@/shared/pageUtils";
import type { OrderFilterBody } from "./orderFilter";
import { fetchOrdersPage, pageCountOf } from "./orderListRequests";

const totalOf = (extras: unknown) => {
  const total = (extras as { total?: unknown } | undefined)?.total;
  return typeof total === "number" && Number.isFinite(total) ? total : 0;
};

const loadOrders = async (filters: OrderFilterBody, page: number) => withBodyExtras(await fetchOrdersPage(filters, page));

const listOptions = { loaderTitle: "Loading orders...", failureText: "Failed to load orders" };

/** The orders list: back to page 1 whenever the filter changes; only the latest reply is used. */
export function useOrdersList(filters: OrderFilterBody) {
  const list = useNumberedPages(filters, loadOrders, listOptions);
  const total = list.extras === undefined ? undefined : totalOf(list.extras);
  return {
    rows: Array.isArray(list.data) ? list.data : [],
    total,
    page: list.page,
    totalPages: pageCountOf(total ?? 0),
    isLoading: list.isLoading,
    changePage: list.changePage,
    reloadCurrent: list.reloadCurrent,
    reloadFirst: list.reloadFirst,
  };
}
