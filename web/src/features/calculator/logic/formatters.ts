/** Display formats shared by every calculator worksheet. */
import { formatAmountTwoDecimals, formatNumberUpTo } from "@/shared/format";

const DASH = "—";

/** Indian grouping with exactly two decimals. */
export function formatMoney(value: number | undefined | null): string {
  if (value == null || !Number.isFinite(value)) return DASH;
  return formatAmountTwoDecimals(normaliseZero(value));
}

/**
 * Indian grouping with at most `decimals` decimals; a non-zero value too small
 * to show at that precision switches to exponential notation.
 */
export function formatNumber(value: number | undefined | null, decimals = 6): string {
  if (value == null || !Number.isFinite(value)) return DASH;
  if (value !== 0 && Math.abs(value) < 10 ** -decimals) return value.toExponential(4);
  return formatNumberUpTo(normaliseZero(roundTo(value, decimals)), decimals);
}

/** A percentage: the number with up to `decimals` decimals followed by "%". */
export function formatPercent(value: number | undefined | null, decimals = 4): string {
  const text = formatNumber(value, decimals);
  return text === DASH ? DASH : `${text}%`;
}

/** The desk calculator's display text. */
export function formatDisplay(value: number): string {
  if (!Number.isFinite(value)) return "Error";
  const rounded = roundSignificant(value);
  const magnitude = Math.abs(rounded);
  if (rounded !== 0 && (magnitude >= 1e15 || magnitude < 1e-9)) return rounded.toExponential(8);
  return plainNumber(rounded);
}

/** Rounds to 12 significant digits, the precision the desk calculator works in. */
export function roundSignificant(value: number): number {
  if (!Number.isFinite(value) || value === 0) return normaliseZero(value);
  return normaliseZero(Number(value.toPrecision(12)));
}

/** Rounds half away from zero to a number of decimals, without binary noise. */
export function roundTo(value: number, decimals: number): number {
  if (!Number.isFinite(value)) return value;
  const factor = 10 ** decimals;
  // toPrecision(15) strips the binary noise of the scaling (1.005 × 100 = 100.49999…).
  const scaled = Number((Math.abs(value) * factor).toPrecision(15));
  return normaliseZero((Math.sign(value) * Math.round(scaled)) / factor);
}

/** The number in positional notation (no exponent), trailing zeros dropped. */
function plainNumber(value: number): string {
  const text = String(value);
  const match = /^(-?)(\d)(?:\.(\d+))?e([+-]\d+)$/.exec(text);
  if (!match) return text;
  const [, sign = "", lead = "", rest = "", exponentText = "0"] = match;
  const digits = lead + rest;
  const exponent = Number(exponentText);
  if (exponent < 0) return `${sign}0.${"0".repeat(-exponent - 1)}${digits}`;
  return sign + digits.padEnd(exponent + 1, "0");
}

function normaliseZero(value: number): number {
  return Object.is(value, -0) ? 0 : value;
}
