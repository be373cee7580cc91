/** Shown wherever a value is missing or cannot be read. */
export const MISSING = "—";

function toFiniteNumber(value: unknown): number | null {
  if (value === null || value === undefined || value === "") return null;
  const n = typeof value === "number" ? value : Number(value);
  return Number.isFinite(n) ? n : null;
}

const currency = new Intl.NumberFormat("en-IN", {
  style: "currency",
  currency: "INR",
  minimumFractionDigits: 0,
  maximumFractionDigits: 2,
});
const twoDecimals = new Intl.NumberFormat("en-IN", { minimumFractionDigits: 2, maximumFractionDigits: 2 });

/** Rupees with Indian digit grouping and at most two decimals: ₹1,23,456.5. */
export function formatCurrency(value: unknown): string {
  const n = toFiniteNumber(value);
  return n === null ? MISSING : currency.format(n);
}

/** Indian digit grouping: 12,34,567. */
export function formatNumber(value: unknown): string {
  return formatNumberUpTo(value, 2);
}

const groupedByDecimals = new Map<number, Intl.NumberFormat>();

/** Indian digit grouping with at most `decimals` decimals: 12,34,567.891 with 3. */
export function formatNumberUpTo(value: unknown, decimals: number): string {
  const n = toFiniteNumber(value);
  if (n === null) return MISSING;
  let format = groupedByDecimals.get(decimals);
  if (!format) {
    format = new Intl.NumberFormat("en-IN", { maximumFractionDigits: decimals });
    groupedByDecimals.set(decimals, format);
  }
  return format.format(n);
}

/** Indian digit grouping with exactly two decimals: 1,23,456.50. */
export function formatAmountTwoDecimals(value: unknown): string {
  const n = toFiniteNumber(value);
  return n === null ? MISSING : twoDecimals.format(n);
}

/** "₹" and the amount with Indian digit grouping and exactly two decimals: ₹1,23,456.50. */
export function formatRupeesTwoDecimals(value: unknown): string {
  const n = toFiniteNumber(value);
  return n === null ? MISSING : `₹${twoDecimals.format(n)}`;
}

/**
 * Rupees in accounting form (a negative amount in parentheses) with Indian digit grouping and
 * exactly two decimals: ₹1,61,375.00, (₹62.00). Built here because the accounting pattern of the
 * "en-IN" currency format groups digits the western way.
 */
export function formatRupeesAccounting(value: unknown): string {
  const n = toFiniteNumber(value);
  if (n === null) return MISSING;
  const amount = `₹${twoDecimals.format(Math.abs(n))}`;
  return n < 0 && amount !== "₹0.00" ? `(${amount})` : amount;
}

export type LedgerBalance = { text: string; side: "Dr" | "Cr" | "" };

/** A ledger balance as an unsigned amount with its side; amounts within half a paisa of zero are settled. */
export function formatLedgerBalance(value: unknown): LedgerBalance {
  const n = toFiniteNumber(value);
  if (n === null) return { text: MISSING, side: "" };
  if (n > 0.005) return { text: twoDecimals.format(n), side: "Dr" };
  if (n < -0.005) return { text: twoDecimals.format(Math.abs(n)), side: "Cr" };
  return { text: "0.00", side: "" };
}
