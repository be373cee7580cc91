import { formatByteSize } from "@vornhal/model/format/byteSize";

export { formatByteSize, type ByteUnitDecimals } from "@vornhal/model/format/byteSize";

/** Bytes as "812 B", "1.5 KB", "20.0 MB" or "2.00 GB"; "—" for what is no size. */
export function formatFileSize(bytes: unknown): string {
  return formatByteSize(bytes, { B: 0, KB: 1, MB: 1, GB: 2 });
}
