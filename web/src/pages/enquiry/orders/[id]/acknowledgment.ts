import type { TagTone } from "@/features/sales/InfoCard";
import type { AcknowledgmentRecord } from "./salesOrderTypes";
import { formatDateTimeLong } from "@/shared/format";

/** What the "Acknowledgment" card shows of the mail's record. */
export type AcknowledgmentView = {
  chip: { label: string; tone: TagTone };
  /** The "… By" and "… At" rows; absent without a record. */
  rows?: { byLabel: string; atLabel: string; by: string | null | undefined; at: string | number | null | undefined };
};

/** Day, short month, year, hour and minute; "—" for a missing or unreadable time. */
export function acknowledgmentTimeText(value: string | number | null | undefined): string {
  return formatDateTimeLong(value);
}

/** The state of the acknowledgment mail: not sent, ignored, sent, failed, or still in the queue. */
export function acknowledgmentView(record: AcknowledgmentRecord | null | undefined): AcknowledgmentView {
  if (!record) return { chip: { label: "Not sent", tone: "warning" } };
  if (record.isIgnored || record.status === "IGNORED") {
    return { chip: { label: "Ignored", tone: "default" }, rows: { byLabel: "Ignored By", atLabel: "Ignored At", by: record.byName, at: record.at } };
  }
  if (record.status === "SUCCESS") {
    return {
      chip: { label: "Sent", tone: "success" },
      rows: { byLabel: "Sent By", atLabel: "Sent At", by: record.byName, at: record.sentAt || record.at },
    };
  }
  const chip = record.status === "FAILED" ? { label: "Failed", tone: "danger" as const } : { label: "Sending…", tone: "accent" as const };
  return { chip, rows: { byLabel: "Actioned By", atLabel: "Queued At", by: record.byName, at: record.at } };
}
