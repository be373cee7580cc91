import { z } from "zod";
import type { StoredRecord } from "../../store/record-store.ts";
import { escapeRegex } from "../../util/escape-regex.ts";
import { listOf, objectOf, textOf } from "../sales/analytics-sources.ts";

const dayMs = 24 * 60 * 60 * 1000;
export const millisText = z.union([z.string().regex(/^-?\d{1,15}$/, { error: "dates are milliseconds" }), z.number().int()]).optional();

export const orderFilterSchema = z
  .object({
    customerId: z.string().optional(),
    cpId: z.string().optional(),
    poNumber: z.string().max(100, { error: "poNumber is too long" }).optional(),
    isDelivered: z.boolean().optional(),
    productCodeId: z.string().optional(),
    productHeadId: z.string().optional(),
    startPoDate: millisText,
    endPoDate: millisText,
    startEnquiryDate: millisText,
    endEnquiryDate: millisText,
    startConversionDate: millisText,
    endConversionDate: millisText,
  })
  .default({});

export type OrderFilter = z.infer<typeof orderFilterSchema>;

const millisOf = (value: unknown): number | undefined => {
  if (typeof value === "number" && Number.isFinite(value)) return value;
  if (typeof value === "string" && value !== "") {
    const parsed = /^-?\d+$/.test(value) ? Number(value) : Date.parse(value);
    return Number.isFinite(parsed) ? parsed : undefined;
  }
  return undefined;
};

/**
 * A range's end names its last day, sent either as that day's midnight or as its last
 * millisecond: both cover the whole day, up to the next day's midnight.
 */
const endOfDayExclusive = (end: number) => Math.floor(end / dayMs) * dayMs + dayMs;

/** Whether a date lies within a range of days; an unset bound leaves that side open. */
export function inRange(value: unknown, start: string | number | undefined, end: string | number | undefined): boolean {
  if (start === undefined && end === undefined) return true;
  const at = millisOf(value);
  if (at === undefined) return false;
  if (start !== undefined && at < Number(start)) return false;
  if (end !== undefined && at >= endOfDayExclusive(Number(end))) return false;
  return true;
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
