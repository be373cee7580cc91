import { useCallback, useEffect, useState } from "react";
import { MailQueueCard } from "@/shared/followUp";
import { Button, CloseFooter } from "@/shared/kit";
import { fetchFollowUpHistory, type QueueItem } from "./followUpRequests";

type HistoryState = { status: "loading" } | { status: "failed" } | { status: "ready"; items: QueueItem[] };

/** Every follow-up of one enquiry: sent, queued or failed. */
export function FollowUpHistoryModal({ enquiryId, onClose }: { enquiryId: string; onClose: () => void }) {
  const [state, setState] = useState<HistoryState>({ status: "loading" });
  const load = useCallback(() => {
    setState({ status: "loading" });
    void fetchFollowUpHistory(enquiryId).then((result) => setState(result.ok ? { status: "ready", items: result.items } : { status: "failed" }));
  }, [enquiryId]);
  useEffect(load, [load]);

  return (
    <div className="flex flex-col gap-4 p-6">
      <div className="flex items-center justify-between">
        <h2 className="text-xl font-semibold">Follow-up History</h2>
        <Button variant="secondary" onPress={load}>
          Refresh
        </Button>
      </div>
      {state.status === "loading" ? <p className="text-sm text-muted">Loading…</p> : null}
      {state.status === "failed" ? <p className="text-sm text-danger">Failed to load follow-up history.</p> : null}
      {state.status === "ready" && state.items.length === 0 ? <p className="text-sm text-muted">No follow-ups sent for this enquiry yet.</p> : null}
      {state.status === "ready"
        ? state.items.map((item) => (
            <MailQueueCard key={item._id} item={item} />
          ))
        : null}
      <CloseFooter onClose={onClose} />
    </div>
  );
}
