import { formatMoney, formatNumber, formatPercent, roundTo } from "../logic/formatters";
import type { ResultValue } from "../logic/worksheet";

/** The text a result value shows. */
export function formatResultValue({ value, format }: ResultValue): string {
  if (typeof value === "string") return value;
  switch (format.kind) {
    case "money":
      return formatMoney(value);
    case "number": {
      const shown = formatNumber(value, format.decimals);
      return format.unit && shown !== "—" ? `${shown} ${format.unit}` : shown;
    }
    case "percent":
      return formatPercent(value, format.decimals);
    case "text":
      return String(value);
  }
}

/** The text a click on a result copies: numbers unformatted, at the precision shown. */
export function copyTextOf({ value, format }: ResultValue): string {
  if (typeof value === "string") return value;
  if (!Number.isFinite(value)) return "";
  switch (format.kind) {
    case "money":
      return String(roundTo(value, 2));
    case "number":
    case "percent":
      return String(roundTo(value, format.decimals ?? (format.kind === "percent" ? 4 : 6)));
    case "text":
      return String(value);
  }
}
