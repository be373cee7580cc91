import { deliveryEntryListRequest, orderListRequest } from "@vornhal/model/requests";
import { sendRequest } from "@/core/service";

export const DESK_PAGE_SIZE = 20;

/** Body of the pending deliveries' request: always undelivered orders, bounds as text. */
export type PendingFilterBody = {
  isDelivered: false;
  customerId?: string;
  cpId?: string;
  poNumber?: string;
  productCodeId?: string;
  productHeadId?: string;
  startPoDate?: string;
  endPoDate?: string;
};

/** Body of the history's request beside its page; bounds as numbers. */
export type HistoryFilterBody = {
  status?: "approved" | "rejected";
  customerId?: string;
  cpId?: string;
  productCodeId?: string;
  productHeadId?: string;
  startDate?: number;
  endDate?: number;
  startDeliveryDate?: number;
  endDeliveryDate?: number;
  startOrderDate?: number;
  endOrderDate?: number;
  sortBy?: "uploadDate" | "deliveryDate" | "orderDate";
  sort?: "asc" | "desc";
};

/** One page of orders still to deliver; the reply carries the stock and pending arrivals beside the rows. */
export const fetchPendingDeliveries = (filters: PendingFilterBody, page: number) =>
  sendRequest(
    orderListRequest,
    { index: { start: (page - 1) * DESK_PAGE_SIZE, end: page * DESK_PAGE_SIZE }, filters },
    { fallback: "Failed to load orders" },
  );

/** One page of delivery and return entries. */
export const fetchDeliveryEntries = (body: HistoryFilterBody | { status: "pending" }, page: number, fallback: string) =>
  sendRequest(deliveryEntryListRequest, { page, limit: DESK_PAGE_SIZE, ...body }, { fallback });
