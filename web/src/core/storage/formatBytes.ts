import { formatByteSize } from "@vornhal/model/format/byteSize";

/** "0 B" for anything that is not a finite number above 0; else B with no decimals, larger units with two. */
export function formatBytes(bytes: number): string {
  return formatByteSize(bytes, { B: 0, KB: 2, MB: 2, GB: 2, TB: 2 }, "0 B");
}

/** The used share (0 to 1) as a percentage with one decimal. */
export function formatStoragePercent(percent: number): string {
  return `${(percent * 100).toFixed(1)}%`;
}
