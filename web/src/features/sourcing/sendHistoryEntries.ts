import type { OrderAcknowledgmentHistory } from "@vornhal/model/requests";
import type { QueueItem, QueueUser } from "@/features/followUp/mailQueueTypes";

export type SendHistoryTab = "all" | "quotation" | "followup";
export type SendHistoryEntry = QueueItem & { createdAt?: number | string | null };

export type AcknowledgmentHistory = OrderAcknowledgmentHistory;
type AckUser = AcknowledgmentHistory["stamp"]["by"];

/** A person by first name only, as acknowledgment entries show them. */
const firstNameOf = (user: AckUser): QueueUser => (user ? { firstName: user.firstName || user.username } : null);

const timeOf = (value: unknown): number | null => {
  if (typeof value === "number") return value;
  const parsed = typeof value === "string" ? Date.parse(value) : NaN;
  return Number.isNaN(parsed) ? null : parsed;
};

/** An order's acknowledgment mails as send-history entries, with one "ignored" entry when it was skipped. */
export function acknowledgmentEntries(orderId: string, history: AcknowledgmentHistory | null | undefined): SendHistoryEntry[] {
  const entries: SendHistoryEntry[] = (history?.records ?? []).map((record) => ({
    ...record,
    sendType: "acknowledgment",
    queuedBy: firstNameOf(record.queuedBy),
    approvedBy: firstNameOf(record.approvedBy),
    pdfFileId: null,
    attachments: [],
  }));
  const stamp = history?.stamp;
  if (stamp?.isIgnored) {
    const at = timeOf(stamp.at);
    entries.push({
      _id: `ack-ignored-${orderId}`,
      status: "IGNORED",
      sendType: "acknowledgment",
      subject: "Acknowledgment skipped (ignored)",
      queuedBy: firstNameOf(stamp.by),
      approvedBy: firstNameOf(stamp.by),
      queuedAt: at,
      approvedAt: at,
      createdAt: at,
      pdfFileId: null,
      attachments: [],
    });
  }
  return entries;
}

const sortTime = (entry: SendHistoryEntry) => timeOf(entry.sentAt) ?? timeOf(entry.approvedAt) ?? timeOf(entry.createdAt) ?? 0;

/** Newest first by when it was sent, else approved, else created. */
export const newestFirst = (entries: SendHistoryEntry[]): SendHistoryEntry[] => [...entries].sort((a, b) => sortTime(b) - sortTime(a));

export const EMPTY_TEXTS: Record<SendHistoryTab, string> = {
  all: "No mails have been sent yet.",
  quotation: "No quotations have been sent yet.",
  followup: "No follow-ups have been sent yet.",
};

/** The type chip of an entry: follow-ups in the accent colour, acknowledgments in success, the rest quotations. */
export function typeChipOf(sendType: string | undefined): { label: string; className: string } {
  if (sendType === "followup") return { label: "Follow-up", className: "bg-accent/20 text-accent" };
  if (sendType === "acknowledgment") return { label: "Acknowledgment", className: "bg-success/20 text-success" };
  return { label: "Quotation", className: "bg-default" };
}
