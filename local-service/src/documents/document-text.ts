import { firmTimeZone } from "../util/firm-day.ts";

/** An amount as documents print it: Indian grouping, two decimals. */
export const money = (value: number) => value.toLocaleString("en-IN", { minimumFractionDigits: 2, maximumFractionDigits: 2 });
/** A quantity as documents print it: Indian grouping, up to three decimals. */
export const quantityText = (value: number) => value.toLocaleString("en-IN", { maximumFractionDigits: 3 });
/** "dd/mm/yyyy" of the firm's day of a time. */
export const dateText = (date: Date) =>
  date.toLocaleDateString("en-GB", { day: "2-digit", month: "2-digit", year: "numeric", timeZone: firmTimeZone });
