import { PURCHASE_ORDER_LIST_PAGE_SIZE } from "@vornhal/model/records/purchaseOrderList";
import { useNumberedPages } from "@/shared/pageUtils";
import { rowsPageOf } from "@/shared/table";
import { listRequestOf, type PurchaseOrderQuery } from "./purchaseOrderListQuery";
import { fetchPurchaseOrderPage } from "./purchaseOrderListRequests";

/** The rows under the query at the page, and how many pages there are (at least one). */
export function usePurchaseOrderList(query: PurchaseOrderQuery, page: number) {
  const list = rowsPageOf(
    useNumberedPages(listRequestOf(query, page), fetchPurchaseOrderPage, {
      loaderTitle: "Loading purchase orders...",
      failureText: (failure) => failure.message,
    }),
  );
  return { ...list, pageCount: Math.max(1, Math.ceil(list.total / PURCHASE_ORDER_LIST_PAGE_SIZE)) };
}
