// The pages and the service compute an order's totals with the one model function.
export { purchaseOrderViewTotals, type PurchaseOrderTotals } from "@vornhal/model/records/purchaseOrderTotals";
