const oneDecimal = (value: number) => value.toFixed(1);

/** An axis tick in a few characters: 1,250,000 → "1.3M", 12,500 → "12.5K", 999 → "999". */
export function formatCompactTick(value: unknown): string {
  const n = typeof value === "number" ? value : Number(value);
  if (!Number.isFinite(n)) return "";
  const magnitude = Math.abs(n);
  if (magnitude >= 1_000_000) return `${oneDecimal(n / 1_000_000)}M`;
  if (magnitude >= 1_000) return `${oneDecimal(n / 1_000)}K`;
  return String(Math.round(n));
}
