import { apiClient, callService } from "@/core/service";
import type { OrderFilterBody } from "./orderFilter";

export const ORDERS_PAGE_SIZE = 20;

export type OrderLine = { _id: string; productCodeName?: string; description?: string; quantity?: number; pricePerUnit?: number; unit?: string };

export type OrderRow = {
  _id: string;
  idOfCustomer?: string;
  customerName?: string;
  idOfContactPerson?: string;
  cpName?: string;
  products?: OrderLine[];
  deliveryData?: { _id: string; deliveredQty?: number }[];
  po?: { poNumber?: string; poDate?: number | string | null };
  isDelivered?: boolean;
  enquiryNo?: string;
  dateOfEnquiry?: number | string | null;
};

export const pageCountOf = (total: number) => Math.max(1, Math.ceil(total / ORDERS_PAGE_SIZE));

/** One page of the orders list under a filter. */
export async function fetchOrdersPage(filters: OrderFilterBody, page: number) {
  return callService<OrderRow[]>(
    apiClient.post("/api/v1/orders/view", { index: { start: (page - 1) * ORDERS_PAGE_SIZE, end: page * ORDERS_PAGE_SIZE }, filters }),
  );
}
