import { formatByteSize, formatDateTimeUnpadded, formatUserName } from "@/shared/format";
import type { QueueItem, QueueUser } from "./mailQueueTypes";

/** First and last name, else (where the view allows it) the user name, else "Unknown". */
export function queueUserName(user: QueueUser | undefined, useUsername = true): string {
  return formatUserName(user, { fallback: "Unknown", username: useUsername });
}

/** "17 Dec 2026, 4:20 pm" in Indian English. */
export function queueTime(time: number | null | undefined): string {
  if (!time) return "—";
  return formatDateTimeUnpadded(time);
}

/** "<n> B", "<x> KB" with one decimal below 1 MB, else "<x> MB" with two; "—" without a size. */
export function queueFileSize(bytes: number | null | undefined): string {
  return formatByteSize(bytes, { B: 0, KB: 1, MB: 2 });
}

export const queueStatusChips: Record<QueueItem["status"], { label: string; className: string }> = {
  QUEUED: { label: "Queued", className: "bg-warning/20 text-warning-foreground" },
  PROCESSING: { label: "Processing", className: "bg-accent/20 text-accent" },
  SUCCESS: { label: "Sent", className: "bg-success/20 text-success" },
  FAILED: { label: "Failed", className: "bg-danger/20 text-danger" },
  IGNORED: { label: "Ignored", className: "bg-default" },
};

/** A file name without folder parts, so a download never names a path. */
export function plainFileName(name: string | undefined, fallback: string): string {
  const base = (name ?? "").split(/[\\/]/).pop()?.trim() ?? "";
  return base && base !== "." && base !== ".." ? base : fallback;
}
