import { useCallback, useEffect, useRef, useState } from "react";
import { Button, CloseFooter } from "@/shared/kit";
import { fetchMailHistory, type MailHistoryRequest } from "./followUpMailRequests";
import { MailQueueCard, type MailQueueCardProps } from "./MailQueueCard";
import type { QueueItem } from "./mailQueueTypes";

/** Where one record's follow-ups come from and how the modal words and draws them. */
export type MailHistorySource = {
  title: string;
  request: MailHistoryRequest;
  body: Record<string, unknown>;
  failureMessage: string;
  emptyText: string;
  /** The cards' choices beyond the item itself. */
  card?: Omit<MailQueueCardProps, "item">;
};

type HistoryState = { status: "loading" } | { status: "failed" } | { status: "ready"; items: QueueItem[] };

/** Every follow-up of one record, sent, queued or failed, with a "Refresh". */
export function MailHistoryModal({ source, onClose }: { source: MailHistorySource; onClose: () => void }) {
  const [state, setState] = useState<HistoryState>({ status: "loading" });
  const { request, failureMessage } = source;
  const bodyKey = JSON.stringify(source.body);
  const latest = useRef(0);
  const load = useCallback(() => {
    const ticket = ++latest.current;
    setState({ status: "loading" });
    void fetchMailHistory(request, JSON.parse(bodyKey) as Record<string, unknown>, failureMessage).then((items) => {
      if (ticket === latest.current) setState(items ? { status: "ready", items } : { status: "failed" });
    });
  }, [request, bodyKey, failureMessage]);
  useEffect(() => {
    load();
    const tickets = latest;
    // A reply that comes after the modal closed is dropped.
    return () => void ++tickets.current;
  }, [load]);

  return (
    <div className="flex flex-col gap-4 p-6">
      <div className="flex items-center justify-between">
        <h2 className="text-xl font-semibold">{source.title}</h2>
        <Button variant="secondary" onPress={load}>
          Refresh
        </Button>
      </div>
      {state.status === "loading" ? <p className="text-sm text-muted">Loading…</p> : null}
      {state.status === "failed" ? <p className="text-sm text-danger">{failureMessage}</p> : null}
      {state.status === "ready" && state.items.length === 0 ? <p className="text-sm text-muted">{source.emptyText}</p> : null}
      {state.status === "ready" ? state.items.map((item) => <MailQueueCard key={item._id} item={item} {...source.card} />) : null}
      <CloseFooter onClose={onClose} />
    </div>
  );
}
