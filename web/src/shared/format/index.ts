export {
  MISSING,
  formatCurrency,
  formatNumber,
  formatNumberUpTo,
  formatAmountTwoDecimals,
  formatRupeesTwoDecimals,
  formatRupeesAccounting,
  formatLedgerBalance,
  type LedgerBalance,
} from "./numbers";
export {
  formatDate,
  formatDateTime,
  formatDateString,
  formatDateLong,
  formatDateTimeLong,
  formatDateTimeUnpadded,
  formatDateShortYear,
  formatDateTimeShortYear,
  formatDayMonthTime,
  formatMonthKey,
  toIsoDate,
  weekdayShortNames,
  weekdayNames,
} from "./dates";
export { formatFileSize, formatByteSize, type ByteUnitDecimals } from "./fileSize";
export { formatUserName, type NamedUser } from "./names";
export { fileIcon } from "./fileIcon";
