import type { OrderFilter } from "@vornhal/model/requests";
import type { StoredRecord } from "../../store/record-store.ts";
import { escapeRegex } from "../../util/escape-regex.ts";
import { inFirmDays } from "../../util/firm-day.ts";
import { listOf, objectOf, textOf } from "../sales/analytics-sources.ts";

const millisOf = (value: unknown): number | undefined => {
  if (typeof value === "number" && Number.isFinite(value)) return value;
  if (typeof value === "string" && value !== "") {
    const parsed = /^-?\d+$/.test(value) ? Number(value) : Date.parse(value);
    return Number.isFinite(parsed) ? parsed : undefined;
  }
  return undefined;
};

const boundOf = (bound: string | number | undefined) => (bound === undefined ? undefined : Number(bound));

/**
 * Whether a date lies within a range of the firm's days: each bound names a day (its UTC midnight,
 * or for an end also its last UTC millisecond), and the range runs from the first day's start to the
 * last day's end on the firm's clock. An unset bound leaves that side open.
 */
export function inRange(value: unknown, start: string | number | undefined, end: string | number | undefined): boolean {
  if (start === undefined && end === undefined) return true;
  return inFirmDays(millisOf(value), boundOf(start), boundOf(end));
}

/** Whether some line is of the code, or, without a code, of the filtered head's codes; no filter passes all. */
export function linesHaveCode(lines: unknown, productCodeId: string | undefined, headCodes: ReadonlySet<string> | undefined): boolean {
  const codes = listOf(lines).map((line) => line.idOfProductCode);
  if (productCodeId) return codes.includes(productCodeId);
  return !headCodes || codes.some((code) => typeof code === "string" && headCodes.has(code));
}

/** Whether an order (fully delivered or not) passes the list's filter; `headCodes` are the codes of the filtered head. */
export function orderMatches(order: StoredRecord, filter: OrderFilter, headCodes: ReadonlySet<string> | undefined, isDelivered: boolean): boolean {
  if (filter.customerId && order.idOfCustomer !== filter.customerId) return false;
  if (filter.cpId && order.idOfContactPerson !== filter.cpId) return false;
  const po = objectOf(order.po);
  if (filter.poNumber && filter.poNumber.trim() !== "") {
    const pattern = new RegExp(escapeRegex(filter.poNumber.trim()), "i");
    if (!pattern.test(textOf(po.poNumber))) return false;
  }
  if (filter.isDelivered !== undefined && isDelivered !== filter.isDelivered) return false;
  if (!linesHaveCode(order.products, filter.productCodeId, headCodes)) return false;
  if (!inRange(po.poDate, filter.startPoDate, filter.endPoDate)) return false;
  if (!inRange(order.dateOfEnquiry, filter.startEnquiryDate, filter.endEnquiryDate)) return false;
  return inRange(order.createdAt, filter.startConversionDate, filter.endConversionDate);
}
