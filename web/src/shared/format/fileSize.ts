/** Bytes as "812 B", "1.5 KB", "20.0 MB" or "2.00 GB". */
export function formatFileSize(bytes: number): string {
  const kb = 1024;
  if (bytes < kb) return `${bytes} B`;
  if (bytes < kb ** 2) return `${(bytes / kb).toFixed(1)} KB`;
  if (bytes < kb ** 3) return `${(bytes / kb ** 2).toFixed(1)} MB`;
  return `${(bytes / kb ** 3).toFixed(2)} GB`;
}
