import { PURCHASE_ORDER_LIST_PAGE_SIZE, type PurchaseOrderListRequest } from "@vornhal/model/records/purchaseOrderList";
import { purchaseOrderStatuses, type PurchaseOrderStatus } from "@vornhal/model/records/purchaseOrderRecords";
import { toIsoDate } from "@/shared/format";
import { purchaseOrderStatusDisplay } from "@/features/purchaseOrders";

/** What the list is filtered by; empty texts and null dates filter nothing. */
export type PurchaseOrderQuery = {
  supplierId: string;
  supplierContactPersonId: string;
  productHeadId: string;
  productCodeId: string;
  poNumber: string;
  /** One status, or empty for all. */
  status: string;
  /** Epoch ms of the first and last millisecond of the chosen days. */
  dateOfPoFrom: number | null;
  dateOfPoTo: number | null;
};

export const emptyQuery: PurchaseOrderQuery = {
  supplierId: "",
  supplierContactPersonId: "",
  productHeadId: "",
  productCodeId: "",
  poNumber: "",
  status: "",
  dateOfPoFrom: null,
  dateOfPoTo: null,
};

/** `purchase-order/list`'s body: each empty filter left out, the PO number trimmed. */
export function listRequestOf(query: PurchaseOrderQuery, page: number): PurchaseOrderListRequest {
  const request: PurchaseOrderListRequest = { page, limit: PURCHASE_ORDER_LIST_PAGE_SIZE };
  if (query.supplierId) request.supplierId = query.supplierId;
  if (query.supplierContactPersonId) request.supplierContactPersonId = query.supplierContactPersonId;
  if (query.productHeadId) request.productHeadId = query.productHeadId;
  if (query.productCodeId) request.productCodeId = query.productCodeId;
  if (query.poNumber.trim()) request.poNumber = query.poNumber.trim();
  if (query.status) request.statuses = [query.status as PurchaseOrderStatus];
  if (query.dateOfPoFrom !== null) request.dateOfPoFrom = query.dateOfPoFrom;
  if (query.dateOfPoTo !== null) request.dateOfPoTo = query.dateOfPoTo;
  return request;
}

const dayParts = (day: string) => day.split("-").map(Number) as [number, number, number];

/** 00:00:00.000 of a picked day ("YYYY-MM-DD") in the user's own time zone. */
export const localDayStart = (day: string) => {
  const [year, month, date] = dayParts(day);
  return new Date(year, month - 1, date).getTime();
};

/** 23:59:59.999 of a picked day in the user's own time zone. */
export const localDayEnd = (day: string) => {
  const [year, month, date] = dayParts(day);
  return new Date(year, month - 1, date, 23, 59, 59, 999).getTime();
};

/** The calendar day ("YYYY-MM-DD") a bound falls on, locally; empty without one. */
export const dayOfBound = (bound: number | null) => (bound === null ? "" : toIsoDate(bound));

/** The status choices: every status, with the label the model gives it. */
export const statusChoices = purchaseOrderStatuses.map((status) => ({ value: status, label: purchaseOrderStatusDisplay[status].label }));

/** The label of a stored default: "All Statuses" when empty. */
export const defaultStatusLabel = (status: string) => statusChoices.find((choice) => choice.value === status)?.label ?? "All Statuses";
