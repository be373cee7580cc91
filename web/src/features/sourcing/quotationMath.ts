import { formatNumber } from "@/shared/format/numbers";

/** A quoted line's rate after its discount and with its tax: rate × (1 − discount/100) × (1 + tax/100). */
export const netRate = (rate: number, discountPercent: number, taxPercent: number): number =>
  rate * (1 - discountPercent / 100) * (1 + taxPercent / 100);

export const lineTotal = (rate: number, discountPercent: number, taxPercent: number, quantity: number): number =>
  netRate(rate, discountPercent, taxPercent) * quantity;

/** "en-IN" with at most two decimals; "—" for a value that is not a finite number. */
export const formatQuotationAmount = (value: number): string => formatNumber(value);
