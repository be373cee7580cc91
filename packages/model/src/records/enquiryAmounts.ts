/**
 * The money of an enquiry, one formula each, shared by every enquiry page and by the
 * service's amount filters. Every missing or unreadable number counts as 0.
 */

/** The parts of a product line the amounts read. */
export interface AmountLine {
  readonly quantity?: unknown;
  readonly pricePerUnit?: unknown;
  readonly discountInPercentage?: unknown;
  readonly taxRateInPercentage?: unknown;
}

/** The parts of an additional charge the amounts read; the amount may arrive as text and may be negative. */
export interface AmountCharge {
  readonly amount?: unknown;
  readonly taxRateInPercentage?: unknown;
}

type Lines = readonly AmountLine[] | null | undefined;
type Charges = readonly AmountCharge[] | null | undefined;

/** A discount smaller than this (half a paisa) is rounding, not a discount. */
export const DISCOUNT_THRESHOLD = 0.005;

/** A number, or 0 for anything missing or unreadable. */
export function amountOf(value: unknown): number {
  if (value === null || value === undefined || value === "") return 0;
  const n = typeof value === "number" ? value : Number(value);
  return Number.isFinite(n) ? n : 0;
}

const sum = <T>(items: readonly T[] | null | undefined, of: (item: T) => number): number =>
  (items ?? []).reduce((total, item) => total + of(item), 0);

const grossOf = (line: AmountLine) => amountOf(line.quantity) * amountOf(line.pricePerUnit);

/** The price of one unit after the line's discount: the rate the customer pays. */
export const netUnitPrice = (line: AmountLine): number => amountOf(line.pricePerUnit) * (1 - amountOf(line.discountInPercentage) / 100);

const netOf = (line: AmountLine) => amountOf(line.quantity) * netUnitPrice(line);

/** Σ quantity × price. */
export const sumGross = (lines: Lines): number => sum(lines, grossOf);

/** Σ quantity × price after each line's discount: the total excluding tax. */
export const sumNet = (lines: Lines): number => sum(lines, netOf);

export const sumDiscount = (lines: Lines): number => sumGross(lines) - sumNet(lines);

/** Σ of each line's net × its tax rate. */
export const sumTax = (lines: Lines): number => sum(lines, (line) => (netOf(line) * amountOf(line.taxRateInPercentage)) / 100);

export const sumInclTax = (lines: Lines): number => sumNet(lines) + sumTax(lines);

/** Σ amount plus its tax over the charges. */
export const sumAdditionalCharges = (charges: Charges): number =>
  sum(charges, (charge) => {
    const amount = amountOf(charge.amount);
    return amount + (amount * amountOf(charge.taxRateInPercentage)) / 100;
  });

export const sumGrandTotal = (lines: Lines, charges: Charges): number => sumInclTax(lines) + sumAdditionalCharges(charges);

/** Whether the lines carry a discount worth showing. */
export const hasDiscount = (lines: Lines): boolean => sumDiscount(lines) > DISCOUNT_THRESHOLD;

/** The discount as a percentage of the gross; 0 when there is no gross. */
export function effectiveDiscountPercentage(lines: Lines): number {
  const gross = sumGross(lines);
  return gross === 0 ? 0 : (sumDiscount(lines) / gross) * 100;
}
