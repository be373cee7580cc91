import { useEffect, useState } from "react";
import { CloseFooter } from "@/shared/kit";
import { fetchLatestMail, type LatestMailRequest } from "./followUpMailRequests";
import { MailQueueCard, type MailQueueFiles } from "./MailQueueCard";
import type { QueueItem } from "./mailQueueTypes";

/** Where a record's first or last delivered mail comes from and how the modal words it. */
export type LatestMailSource = {
  title: string;
  request: LatestMailRequest;
  body: Record<string, unknown>;
  failureMessage: string;
  noneText: string;
  files: MailQueueFiles;
  showCc?: boolean;
};

type LatestState = { status: "loading" } | { status: "failed" } | { status: "ready"; item: QueueItem | null };

/** One delivered mail of a record with its PDF and attachments, or a line saying there is none. */
export function LatestMailModal({ source, onClose }: { source: LatestMailSource; onClose: () => void }) {
  const [state, setState] = useState<LatestState>({ status: "loading" });
  const { request, failureMessage } = source;
  const bodyKey = JSON.stringify(source.body);
  useEffect(() => {
    let live = true;
    void fetchLatestMail(request, JSON.parse(bodyKey) as Record<string, unknown>, failureMessage).then(
      (item) => live && setState(item === undefined ? { status: "failed" } : { status: "ready", item }),
    );
    return () => {
      live = false;
    };
  }, [request, bodyKey, failureMessage]);

  return (
    <div className="flex flex-col gap-4 p-6">
      <h2 className="text-xl font-semibold">{source.title}</h2>
      {state.status === "loading" ? <p className="text-sm text-muted">Loading…</p> : null}
      {state.status === "failed" ? <p className="text-sm text-danger">{failureMessage}</p> : null}
      {state.status === "ready" && !state.item ? <p className="text-sm text-muted">{source.noneText}</p> : null}
      {state.status === "ready" && state.item ? <MailQueueCard item={state.item} showCc={source.showCc} files={source.files} /> : null}
      <CloseFooter onClose={onClose} />
    </div>
  );
}
