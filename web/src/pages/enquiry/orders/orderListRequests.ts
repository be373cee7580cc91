import { orderListRequest, type OrderListRow } from "@vornhal/model/requests";
import { sendRequest } from "@/core/service";
import type { OrderFilterBody } from "./orderFilter";

export const ORDERS_PAGE_SIZE = 20;

export type OrderRow = OrderListRow;
export type OrderLine = OrderRow["products"][number];

export const pageCountOf = (total: number) => Math.max(1, Math.ceil(total / ORDERS_PAGE_SIZE));

/** One page of the orders list under a filter. */
export async function fetchOrdersPage(filters: OrderFilterBody, page: number) {
  return sendRequest(orderListRequest, { index: { start: (page - 1) * ORDERS_PAGE_SIZE, end: page * ORDERS_PAGE_SIZE }, filters });
}
