import { MISSING } from "./numbers";

function toValidDate(value: unknown): Date | null {
  if (value === null || value === undefined || value === "") return null;
  const date = value instanceof Date ? value : typeof value === "string" || typeof value === "number" ? new Date(value) : null;
  return date && !Number.isNaN(date.getTime()) ? date : null;
}

const twoDigits = (n: number) => String(n).padStart(2, "0");

/** "dd/mm/yy" in local time. */
export function formatDate(value: unknown): string {
  const date = toValidDate(value);
  if (!date) return MISSING;
  return `${twoDigits(date.getDate())}/${twoDigits(date.getMonth() + 1)}/${twoDigits(date.getFullYear() % 100)}`;
}

/** "dd/mm/yy hh:mm" in local time, on a 24-hour clock. */
export function formatDateTime(value: unknown): string {
  const date = toValidDate(value);
  if (!date) return MISSING;
  return `${formatDate(date)} ${twoDigits(date.getHours())}:${twoDigits(date.getMinutes())}`;
}

/** Reads a date text, then formats it as `formatDate` does. */
export function formatDateString(value: unknown): string {
  return typeof value === "string" ? formatDate(value) : MISSING;
}

const longDate = new Intl.DateTimeFormat("en-IN", { day: "2-digit", month: "short", year: "numeric" });

/** "05 Mar 2025". */
export function formatDateLong(value: unknown): string {
  const date = toValidDate(value);
  return date ? longDate.format(date) : MISSING;
}

const longDateTime = new Intl.DateTimeFormat("en-IN", { day: "2-digit", month: "short", year: "numeric", hour: "2-digit", minute: "2-digit" });

/** "05 Mar 2025, 03:05 pm". */
export function formatDateTimeLong(value: unknown): string {
  const date = toValidDate(value);
  return date ? longDateTime.format(date) : MISSING;
}

const unpaddedDateTime = new Intl.DateTimeFormat("en-IN", { day: "numeric", month: "short", year: "numeric", hour: "numeric", minute: "2-digit" });

/** "5 Mar 2025, 3:05 pm": day and hour without a leading zero. */
export function formatDateTimeUnpadded(value: unknown): string {
  const date = toValidDate(value);
  return date ? unpaddedDateTime.format(date) : MISSING;
}

const shortYearDate = new Intl.DateTimeFormat("en-IN", { day: "2-digit", month: "short", year: "2-digit" });
const shortYearDateTime = new Intl.DateTimeFormat("en-IN", {
  day: "2-digit",
  month: "short",
  year: "2-digit",
  hour: "2-digit",
  minute: "2-digit",
  hour12: true,
});

/** "02 Oct 26". */
export function formatDateShortYear(value: unknown): string {
  const date = toValidDate(value);
  return date ? shortYearDate.format(date) : MISSING;
}

/** "02 Oct 26, 03:00 pm". */
export function formatDateTimeShortYear(value: unknown): string {
  const date = toValidDate(value);
  return date ? shortYearDateTime.format(date) : MISSING;
}

const dayMonthTime = new Intl.DateTimeFormat("en-IN", { day: "numeric", month: "short", hour: "2-digit", minute: "2-digit" });

/** "5 Mar, 03:05 pm": no year. */
export function formatDayMonthTime(value: unknown): string {
  const date = toValidDate(value);
  return date ? dayMonthTime.format(date) : MISSING;
}

const monthKeyFormat = new Intl.DateTimeFormat("en-IN", { month: "long", year: "numeric", timeZone: "UTC" });

/** "2025-03" → "March 2025". */
export function formatMonthKey(value: unknown): string {
  if (typeof value !== "string") return MISSING;
  const found = /^(\d{4})-(\d{2})$/.exec(value.trim());
  if (!found) return MISSING;
  const month = Number(found[2]);
  if (month < 1 || month > 12) return MISSING;
  return monthKeyFormat.format(new Date(Date.UTC(Number(found[1]), month - 1, 1)));
}

/**
 * "YYYY-MM-DD" of the user's own calendar day. The UTC day would be wrong east of
 * Greenwich: local midnight in India is still the previous day in UTC.
 */
export function toIsoDate(value: unknown): string {
  const date = toValidDate(value);
  if (!date) return MISSING;
  return `${date.getFullYear()}-${twoDigits(date.getMonth() + 1)}-${twoDigits(date.getDate())}`;
}

export const weekdayShortNames = ["Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"] as const;
export const weekdayNames = ["Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"] as const;
