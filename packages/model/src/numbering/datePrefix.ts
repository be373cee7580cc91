/**
 * The date part of a document number. A `Date` is read on the local calendar; a service that
 * keeps its firm's days in a zone other than its host's passes that calendar's day instead.
 */

export const datePatterns = [
  "none",
  "YYYY",
  "YY",
  "MMYY",
  "MMYYYY",
  "YYYYMM",
  "DDMMYY",
  "DDMMYYYY",
  "YYYYMMDD",
  "FY-YY-YY",
  "FY-YYYY-YYYY",
  "YYYY-FY",
] as const;
export type DatePattern = (typeof datePatterns)[number];

/** A day of a calendar: the year, the month from 1 to 12 and the day of the month. */
export interface CalendarDay {
  readonly year: number;
  readonly month: number;
  readonly day: number;
}

/** The local calendar day of a `Date`, or the day itself. */
export const calendarDayOf = (time: Date | CalendarDay): CalendarDay =>
  time instanceof Date ? { year: time.getFullYear(), month: time.getMonth() + 1, day: time.getDate() } : time;

/** The financial year (April to March) a day falls in. */
export function financialYearOf(date: Date | CalendarDay): { startYear: number; endYear: number } {
  const { year, month } = calendarDayOf(date);
  const startYear = month >= 4 ? year : year - 1;
  return { startYear, endYear: startYear + 1 };
}

const twoDigits = (n: number) => String(n % 100).padStart(2, "0");

/** The prefix a pattern gives on the day of `time` (today by default); an unknown pattern gives nothing. */
export function datePrefix(pattern: string | undefined, time: Date | CalendarDay = new Date()): string {
  const { year, month, day } = calendarDayOf(time);
  const yyyy = String(year);
  const yy = twoDigits(year);
  const mm = String(month).padStart(2, "0");
  const dd = String(day).padStart(2, "0");
  const { startYear, endYear } = financialYearOf({ year, month, day });
  switch (pattern) {
    case "YYYY":
      return yyyy;
    case "YY":
      return yy;
    case "MMYY":
      return mm + yy;
    case "MMYYYY":
      return mm + yyyy;
    case "YYYYMM":
      return yyyy + mm;
    case "DDMMYY":
      return dd + mm + yy;
    case "DDMMYYYY":
      return dd + mm + yyyy;
    case "YYYYMMDD":
      return yyyy + mm + dd;
    case "FY-YY-YY":
      return `FY-${twoDigits(startYear)}-${twoDigits(endYear)}`;
    case "FY-YYYY-YYYY":
      return `FY-${startYear}-${endYear}`;
    case "YYYY-FY":
      return twoDigits(startYear) + twoDigits(endYear);
    default:
      return "";
  }
}
