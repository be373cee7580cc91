import type { HistoryFilterBody } from "../deliveryDeskRequests";
import { countSet, isSet } from "../deskFilterCounts";
import type { DeskUrlFilters } from "../useDeskUrl";

export type HistorySortField = NonNullable<HistoryFilterBody["sortBy"]>;
export type HistoryStatus = "" | "approved" | "rejected";

/** The history's advanced criteria; date bounds are the text of milliseconds. */
export type HistoryFilter = {
  customerId?: string;
  cpId?: string;
  productHeadId?: string;
  productCodeId?: string;
  startOrderDate?: string;
  endOrderDate?: string;
  startDeliveryDate?: string;
  endDeliveryDate?: string;
  startDate?: string;
  endDate?: string;
  sortBy?: HistorySortField;
  sort?: "asc" | "desc";
};

export const historyFilterFromUrl = (url: DeskUrlFilters): HistoryFilter => ({
  customerId: url.customer,
  cpId: url.cp,
  productHeadId: url.head,
  productCodeId: url.code,
});

export const historyFilterToUrl = (filter: HistoryFilter): DeskUrlFilters => ({
  customer: filter.customerId,
  cp: filter.cpId,
  head: filter.productHeadId,
  code: filter.productCodeId,
});

const boundKeys = ["startDate", "endDate", "startDeliveryDate", "endDeliveryDate", "startOrderDate", "endOrderDate"] as const;

/** What the service is sent: the status unless all, set criteria, bounds as numbers, and a sort field with its direction (descending unless chosen). */
export function historyFilterBody(status: HistoryStatus, filter: HistoryFilter): HistoryFilterBody {
  const body: HistoryFilterBody = {};
  if (status !== "") body.status = status;
  if (isSet(filter.customerId)) body.customerId = filter.customerId;
  if (isSet(filter.cpId)) body.cpId = filter.cpId;
  if (isSet(filter.productCodeId)) body.productCodeId = filter.productCodeId;
  if (isSet(filter.productHeadId)) body.productHeadId = filter.productHeadId;
  for (const key of boundKeys) {
    const bound = filter[key];
    if (isSet(bound) && Number.isFinite(Number(bound))) body[key] = Number(bound);
  }
  if (filter.sortBy) {
    body.sortBy = filter.sortBy;
    body.sort = filter.sort ?? "desc";
  }
  return body;
}

/** The advanced filter's count: customer, contact person, head, code, each date range and the sort. */
export const historyCriteriaCount = (filter: HistoryFilter) =>
  countSet([
    filter.customerId,
    filter.cpId,
    filter.productHeadId,
    filter.productCodeId,
    [filter.startOrderDate, filter.endOrderDate],
    [filter.startDeliveryDate, filter.endDeliveryDate],
    [filter.startDate, filter.endDate],
    filter.sortBy,
  ]);
