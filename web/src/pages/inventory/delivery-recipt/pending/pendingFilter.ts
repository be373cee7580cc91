import type { PendingFilterBody } from "../deliveryDeskRequests";
import { countSet, isSet } from "../deskFilterCounts";
import type { DeskUrlFilters } from "../useDeskUrl";

/** The pending deliveries' criteria; the PO date bounds are the text of milliseconds. */
export type PendingFilter = {
  customerId?: string;
  cpId?: string;
  poNumber: string;
  productHeadId?: string;
  productCodeId?: string;
  startPoDate?: string;
  endPoDate?: string;
};

export const pendingFilterFromUrl = (url: DeskUrlFilters): PendingFilter => ({
  customerId: url.customer,
  cpId: url.cp,
  poNumber: url.po ?? "",
  productHeadId: url.head,
  productCodeId: url.code,
});

export const pendingFilterToUrl = (filter: PendingFilter): DeskUrlFilters => ({
  customer: filter.customerId,
  cp: filter.cpId,
  po: filter.poNumber,
  head: filter.productHeadId,
  code: filter.productCodeId,
});

/** What the service is sent: undelivered orders, and each criterion only when set (the PO number trimmed). */
export function pendingFilterBody(filter: PendingFilter): PendingFilterBody {
  const body: PendingFilterBody = { isDelivered: false };
  if (isSet(filter.customerId)) body.customerId = filter.customerId;
  if (isSet(filter.cpId)) body.cpId = filter.cpId;
  if (isSet(filter.poNumber)) body.poNumber = filter.poNumber.trim();
  if (isSet(filter.productCodeId)) body.productCodeId = filter.productCodeId;
  if (isSet(filter.productHeadId)) body.productHeadId = filter.productHeadId;
  if (isSet(filter.startPoDate)) body.startPoDate = filter.startPoDate;
  if (isSet(filter.endPoDate)) body.endPoDate = filter.endPoDate;
  return body;
}

/** The advanced filter's count: customer, contact person, PO number, head, code and the date range. */
export const pendingCriteriaCount = (filter: PendingFilter) =>
  countSet([filter.customerId, filter.cpId, filter.poNumber, filter.productHeadId, filter.productCodeId, [filter.startPoDate, filter.endPoDate]]);

/** Criteria only the advanced filter sets (the quick filters show the others): head, code and the date range. */
export const pendingAdvancedOnlyCount = (filter: PendingFilter) =>
  countSet([filter.productHeadId, filter.productCodeId, [filter.startPoDate, filter.endPoDate]]);

export const withoutAdvancedOnly = (filter: PendingFilter): PendingFilter => ({
  customerId: filter.customerId,
  cpId: filter.cpId,
  poNumber: filter.poNumber,
});
