import { placedEventStatuses, type EnquiryListRequest } from "@vornhal/model/records/sourcingEnquiryList";
import { sourcingEventStatuses, type SourcingEventStatus } from "@vornhal/model/records/sourcingEvent";

/** The list's filters as the query string keeps them. */
export type EnquiryFilters = {
  supplierId: string;
  cpId: string;
  headId: string;
  codeId: string;
  statuses: SourcingEventStatus[];
};

const idKeys = ["supplierId", "cpId", "headId", "codeId"] as const;

const isEventStatus = (value: string): value is SourcingEventStatus => (sourcingEventStatuses as readonly string[]).includes(value);

/** The filters of a query string; a `statuses` value that is no event status is dropped. */
export function readFilters(params: URLSearchParams): EnquiryFilters {
  const statuses = (params.get("statuses") ?? "")
    .split(",")
    .map((value) => value.trim())
    .filter(isEventStatus);
  return {
    supplierId: params.get("supplierId") ?? "",
    cpId: params.get("cpId") ?? "",
    headId: params.get("headId") ?? "",
    codeId: params.get("codeId") ?? "",
    statuses: [...new Set(statuses)],
  };
}

/** The query string with these filters; an empty one removes its key, other keys stay. */
export function writeFilters(params: URLSearchParams, filters: EnquiryFilters): URLSearchParams {
  const next = new URLSearchParams(params);
  for (const key of idKeys) {
    if (filters[key]) next.set(key, filters[key]);
    else next.delete(key);
  }
  if (filters.statuses.length) next.set("statuses", filters.statuses.join(","));
  else next.delete("statuses");
  return next;
}

export const noFilters: EnquiryFilters = { supplierId: "", cpId: "", headId: "", codeId: "", statuses: [] };

/** `event/list`'s body: each empty filter left out, every placed status when none is chosen. */
export function listRequestOf(filters: EnquiryFilters, page: number, limit: number): EnquiryListRequest {
  const request: EnquiryListRequest = {
    statuses: filters.statuses.length ? filters.statuses : [...placedEventStatuses],
    page,
    limit,
    sortBy: "released_desc",
  };
  if (filters.supplierId) request.supplierId = filters.supplierId;
  if (filters.cpId) request.supplierContactPersonId = filters.cpId;
  if (filters.headId) request.productHeadId = filters.headId;
  if (filters.codeId) request.productCodeId = filters.codeId;
  return request;
}
