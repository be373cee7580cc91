import type { DeliveryEntryListBody } from "@vornhal/model/requests";
import type { StoredRecord } from "../../store/record-store.ts";
import { inRange, linesHaveCode } from "../orders/order-filter.ts";
import { objectOf } from "../sales/analytics-sources.ts";

export type EntryListRequest = DeliveryEntryListBody;

/** Whether an entry (with its order) passes the request's filters; `headCodes` are the codes of the filtered head. */
export function entryMatches(
  entry: StoredRecord,
  order: StoredRecord | undefined,
  request: EntryListRequest,
  headCodes?: ReadonlySet<string>,
): boolean {
  if (request.orderId && entry.orderId !== request.orderId) return false;
  if (request.status && entry.status !== request.status) return false;
  if (request.isReturn !== undefined && (entry.isReturn === true) !== request.isReturn) return false;
  if (request.customerId && order?.idOfCustomer !== request.customerId) return false;
  if (request.cpId && order?.idOfContactPerson !== request.cpId) return false;
  if (!linesHaveCode(entry.products, request.productCodeId, headCodes)) return false;
  if (!inRange(entry.createdAt, request.startDate, request.endDate)) return false;
  if (!inRange(entry.deliveryDate, request.startDeliveryDate, request.endDeliveryDate)) return false;
  return inRange(objectOf(order?.po).poDate, request.startOrderDate, request.endOrderDate);
}

const millisOf = (value: unknown): number => {
  if (typeof value === "number" && Number.isFinite(value)) return value;
  const parsed = typeof value === "string" ? Date.parse(value) : Number.NaN;
  return Number.isFinite(parsed) ? parsed : Number.NEGATIVE_INFINITY;
};

/** The date an entry is sorted by: its upload (creation) by default, else its delivery or its order's PO date. */
function sortDate(entry: StoredRecord, order: StoredRecord | undefined, sortBy: EntryListRequest["sortBy"]): number {
  if (sortBy === "deliveryDate") return millisOf(entry.deliveryDate);
  if (sortBy === "orderDate") return millisOf(objectOf(order?.po).poDate);
  return millisOf(entry.createdAt);
}

/** Orders entries by the requested date and direction; ties keep the newest upload first. Each entry's dates are read once. */
export function entryComparator(orderOf: (entry: StoredRecord) => StoredRecord | undefined, request: EntryListRequest) {
  const direction = request.sort === "asc" ? 1 : -1;
  const keys = new WeakMap<StoredRecord, { date: number; uploaded: number }>();
  const keyOf = (entry: StoredRecord) => {
    let key = keys.get(entry);
    if (!key) {
      key = { date: sortDate(entry, orderOf(entry), request.sortBy), uploaded: millisOf(entry.createdAt) };
      keys.set(entry, key);
    }
    return key;
  };
  return (a: StoredRecord, b: StoredRecord) => {
    const [left, right] = [keyOf(a), keyOf(b)];
    return direction * (left.date - right.date) || right.uploaded - left.uploaded;
  };
}
