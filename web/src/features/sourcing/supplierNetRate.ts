/** What a supplier's quotation of one line says about its price. */
export type QuotedPrice = {
  status: string;
  rate?: number | null;
  taxRatePercent?: number | null;
  discountPercent?: number | null;
};

const isNumber = (value: unknown): value is number => typeof value === "number" && Number.isFinite(value);

export const isQuoted = (supplier: Pick<QuotedPrice, "status">) => supplier.status !== "pending" && supplier.status !== "no-bid";

/**
 * Rate after discount and with tax, or nothing unless the supplier quoted and rate, tax and discount are all known.
 * Rounded far below a paisa so that equal prices reached by different figures compare equal.
 */
export function netRate(supplier: QuotedPrice): number | undefined {
  const { rate, taxRatePercent: tax, discountPercent: discount } = supplier;
  if (!isQuoted(supplier) || !isNumber(rate) || !isNumber(tax) || !isNumber(discount)) return undefined;
  return Math.round(rate * (1 - discount / 100) * (1 + tax / 100) * 10_000) / 10_000;
}

/** The lowest net rate among the suppliers that quoted in full. */
export function lowestNetRate(suppliers: readonly QuotedPrice[]): number | undefined {
  const rates = suppliers.map(netRate).filter(isNumber);
  return rates.length > 0 ? Math.min(...rates) : undefined;
}

/** Whether this supplier's net rate is the lowest one. */
export function isLowestNetRate(supplier: QuotedPrice, lowest: number | undefined): boolean {
  const own = netRate(supplier);
  return own !== undefined && own === lowest;
}
