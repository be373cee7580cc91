/** The date part of a document number, taken from the local calendar day. */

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

/** The financial year (April to March) a day falls in. */
export function financialYearOf(date: Date): { startYear: number; endYear: number } {
  const year = date.getFullYear();
  const startYear = date.getMonth() >= 3 ? year : year - 1;
  return { startYear, endYear: startYear + 1 };
}

const twoDigits = (n: number) => String(n % 100).padStart(2, "0");

/** The prefix a pattern gives on the local day of `time` (now by default); an unknown pattern gives nothing. */
export function datePrefix(pattern: string | undefined, time: Date = new Date()): string {
  const yyyy = String(time.getFullYear());
  const yy = twoDigits(time.getFullYear());
  const mm = String(time.getMonth() + 1).padStart(2, "0");
  const dd = String(time.getDate()).padStart(2, "0");
  const { startYear, endYear } = financialYearOf(time);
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
