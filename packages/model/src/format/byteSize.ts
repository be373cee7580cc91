/** Byte units from the smallest; each is 1,024 of the one before. */
const BYTE_UNITS = ["B", "KB", "MB", "GB", "TB"] as const;

export type ByteUnit = (typeof BYTE_UNITS)[number];

/**
 * The units a size may be written in, each with its number of decimals. The smallest unit
 * given is the floor (a smaller size is a fraction of it) and the largest the ceiling.
 */
export type ByteUnitDecimals = Partial<Record<ByteUnit, number>>;

/**
 * A size in bytes in the largest of the given units it reaches: with { B: 0, KB: 1, MB: 1 },
 * 812 → "812 B", 1536 → "1.5 KB". `missing` stands for what is not a finite size of 0 or more.
 * The one byte formatter of the client: its core and its shared formatters both use it.
 */
export function formatByteSize(bytes: unknown, decimals: ByteUnitDecimals, missing = "—"): string {
  if (typeof bytes !== "number" || !Number.isFinite(bytes) || bytes < 0) return missing;
  const units = BYTE_UNITS.filter((unit) => decimals[unit] !== undefined);
  let chosen = units[0];
  for (const unit of units) {
    if (bytes >= 1024 ** BYTE_UNITS.indexOf(unit)) chosen = unit;
  }
  if (chosen === undefined) throw new RangeError("formatByteSize needs at least one unit");
  return `${(bytes / 1024 ** BYTE_UNITS.indexOf(chosen)).toFixed(decimals[chosen])} ${chosen}`;
}
