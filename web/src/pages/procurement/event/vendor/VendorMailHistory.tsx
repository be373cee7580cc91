import { RefreshCw } from "lucide-react";
import { useCallback, useEffect, useState } from "react";
import type { ModalResolve } from "@/core/modals";
import { MailQueueCard, type QueueItem } from "@/features/followUp";
import { Button, CloseFooter, PageTabs, showToast } from "@/shared/kit";
import { fetchVendorMails, type MailSendType } from "./vendorDetailRequests";
import { vendorMailFiles } from "./vendorMailFiles";

const tabs: Array<{ key: MailSendType; label: string; empty: string }> = [
  { key: "all", label: "All", empty: "No mails have been sent to this vendor yet." },
  { key: "invitation", label: "Invitation", empty: "No RFQ invitation has been sent to this vendor yet." },
  { key: "followup", label: "Follow-up", empty: "No follow-ups have been sent to this vendor yet." },
];

const followUpChip = { label: "Follow-up", className: "bg-accent/15 text-accent" };
const invitationChip = { label: "Invitation", className: "bg-default" };

type MailsState = { status: "loading" | "ready" | "failed"; items: QueueItem[] };

export type VendorMailHistoryProps = { eventId: string; vendorInvitationId: string; res: ModalResolve<void> };

/** Every RFQ and follow-up mail of one vendor, by send type. */
export function VendorMailHistory({ eventId, vendorInvitationId, res }: VendorMailHistoryProps) {
  const [sendType, setSendType] = useState<MailSendType>("all");
  const [mails, setMails] = useState<MailsState>({ status: "loading", items: [] });
  const [round, setRound] = useState(0);
  const refresh = useCallback(() => setRound((n) => n + 1), []);

  useEffect(() => {
    let live = true;
    setMails({ status: "loading", items: [] });
    void fetchVendorMails(eventId, vendorInvitationId, sendType).then((result) => {
      if (!live) return;
      if (!result.ok) showToast("Failed to load mail history.", { variant: "danger" });
      setMails(result.ok ? { status: "ready", items: result.items } : { status: "failed", items: [] });
    });
    return () => {
      live = false;
    };
  }, [eventId, vendorInvitationId, sendType, round]);

  const empty = tabs.find((tab) => tab.key === sendType)!.empty;
  return (
    <div className="flex flex-col gap-4 p-6">
      <header className="flex items-center gap-2">
        <h2 className="text-xl font-semibold">RFQ Mail History</h2>
        <Button className="ml-auto" size="sm" variant="secondary" onPress={refresh}>
          <RefreshCw className="size-4" aria-hidden />
          Refresh
        </Button>
      </header>
      <PageTabs tabs={tabs} active={sendType} onChange={(key) => setSendType(key as MailSendType)} />
      {mails.status === "loading" ? <p className="text-sm text-muted">Loading…</p> : null}
      {mails.status === "ready" && mails.items.length === 0 ? <p className="text-sm text-muted">{empty}</p> : null}
      {mails.items.map((item) => (
        <MailQueueCard
          key={item._id}
          item={item}
          typeChip={item.sendType === "followup" ? followUpChip : invitationChip}
          showMessageId
          showCc
          usernameFallback={false}
          files={vendorMailFiles}
        />
      ))}
      <CloseFooter onClose={() => res()} />
    </div>
  );
}
