const UNITS = ["B", "KB", "MB", "GB", "TB"] as const;

/** "0 B" for anything that is not a finite number above 0; else B with no decimals, larger units with two. */
export function formatBytes(bytes: number): string {
  if (typeof bytes !== "number" || !Number.isFinite(bytes) || bytes <= 0) return "0 B";
  let value = bytes;
  let unit = 0;
  while (value >= 1024 && unit < UNITS.length - 1) {
    value /= 1024;
    unit += 1;
  }
  return `${unit === 0 ? value.toFixed(0) : value.toFixed(2)} ${UNITS[unit]}`;
}

/** The used share (0 to 1) as a percentage with one decimal. */
export function formatStoragePercent(percent: number): string {
  return `${(percent * 100).toFixed(1)}%`;
}
