import { useCallback, useEffect, useState } from "react";
import type { ModalResolve } from "@/core/modals";
import { MailQueueCard, type MailQueueFiles } from "@/features/followUp";
import { useLatestCall } from "@/shared/pageUtils/useLatestCall";
import { Button } from "@/shared/kit/Button";
import { CloseFooter } from "@/shared/kit/CloseFooter";
import { showToast } from "@/shared/kit/showToast";
import { acknowledgmentEntries, EMPTY_TEXTS, newestFirst, typeChipOf, type SendHistoryEntry, type SendHistoryTab } from "./sendHistoryEntries";
import { fetchAcknowledgmentHistory, fetchEnquiryMails, SEND_HISTORY_FAILED } from "./sendHistoryRequests";

export type SendHistoryModalProps = {
  enquiryId?: string;
  orderId?: string;
  res: ModalResolve;
  /** How the quotation queue's files open; without it the cards show no files. */
  fileCalls?: MailQueueFiles["calls"];
};

const TABS: { key: SendHistoryTab; label: string }[] = [
  { key: "all", label: "All" },
  { key: "quotation", label: "Quotation" },
  { key: "followup", label: "Follow-up" },
];

/** Every quotation and follow-up mail of an enquiry and, under "All", an order's acknowledgment mails. */
export function SendHistoryModal({ enquiryId, orderId, res, fileCalls }: SendHistoryModalProps) {
  const [tab, setTab] = useState<SendHistoryTab>("all");
  const [entries, setEntries] = useState<SendHistoryEntry[] | null>(null);
  const beginCall = useLatestCall();

  const load = useCallback(async () => {
    const isLatest = beginCall();
    setEntries(null);
    const [mails, acknowledgments] = await Promise.all([
      enquiryId ? fetchEnquiryMails(enquiryId, tab) : Promise.resolve([]),
      orderId && tab === "all" ? fetchAcknowledgmentHistory(orderId) : Promise.resolve(null),
    ]);
    if (!isLatest()) return;
    if (!mails) showToast(SEND_HISTORY_FAILED, { variant: "danger" });
    setEntries(newestFirst([...(mails ?? []), ...(orderId ? acknowledgmentEntries(orderId, acknowledgments) : [])]));
  }, [enquiryId, orderId, tab, beginCall]);

  useEffect(() => {
    void load();
  }, [load]);

  return (
    <div className="flex flex-col gap-4 p-6">
      <div className="flex items-center justify-between gap-2">
        <h2 className="text-xl font-semibold">Send History</h2>
        <Button variant="secondary" size="sm" onPress={() => void load()}>
          Refresh
        </Button>
      </div>
      <div role="tablist" aria-label="Mail type" className="flex gap-2">
        {TABS.map(({ key, label }) => (
          <button
            key={key}
            type="button"
            role="tab"
            aria-selected={tab === key}
            className={`rounded-lg border px-3 py-1 text-sm ${tab === key ? "border-accent" : "border-border"}`}
            onClick={() => setTab(key)}
          >
            {label}
          </button>
        ))}
      </div>
      {entries === null ? <p className="text-sm text-muted">Loading…</p> : null}
      {entries?.length === 0 ? <p className="text-sm text-muted">{EMPTY_TEXTS[tab]}</p> : null}
      {entries?.map((entry) => (
        <MailQueueCard
          key={entry._id}
          item={entry}
          typeChip={typeChipOf(entry.sendType)}
          usernameFallback={false}
          showCc
          showMessageId
          files={fileCalls ? { calls: fileCalls, pdfName: "Quotation.pdf", pdfLabel: "Quotation PDF" } : undefined}
        />
      ))}
      <CloseFooter onClose={() => res(undefined)} />
    </div>
  );
}
