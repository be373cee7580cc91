export {
  MISSING,
  formatCurrency,
  formatNumber,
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
  formatMonthKey,
  toIsoDate,
  weekdayShortNames,
  weekdayNames,
} from "./dates";
export { formatFileSize } from "./fileSize";
export { formatUserName, type NamedUser } from "./names";
export { fileIcon } from "./fileIcon";
