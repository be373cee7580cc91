import { formatUserName } from "@/shared/format";
import type { QueueItem, QueueUser } from "./mailQueueTypes";

/** First and last name, else (where the view allows it) the user name, else "Unknown". */
export function queueUserName(user: QueueUser | undefined, useUsername = true): string {
  return formatUserName(user, { fallback: "Unknown", username: useUsername });
}

/** "17 Dec 2026, 4:20 pm" in Indian English. */
export function queueTime(time: number | null | undefined): string {
  if (!time) return "—";
  return new Date(time).toLocaleString("en-IN", { day: "numeric", month: "short", year: "numeric", hour: "numeric", minute: "2-digit" });
}

/** "<n> B", "<x> KB" with one decimal below 1 MB, else "<x> MB" with two; "—" without a size. */
export function queueFileSize(bytes: number | null | undefined): string {
  if (typeof bytes !== "number") return "—";
  if (bytes < 1024) return `${bytes} B`;
  if (bytes < 1024 * 1024) return `${(bytes / 1024).toFixed(1)} KB`;
  return `${(bytes / (1024 * 1024)).toFixed(2)} MB`;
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
