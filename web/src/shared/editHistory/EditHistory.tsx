import { useEffect, useMemo, useState } from "react";
import { globalLoader } from "@/core/loader";
import { CenteredLoader } from "@/core/modals";
import { formatDateLong, formatDateTime } from "../format/dates";
import { CloseFooter } from "../kit/CloseFooter";
import { showToast } from "../kit/showToast";
import type { EditLog, EditLogEntry, EditLogRequests } from "./editLogRequests";
import type { RevisionDiff } from "./recordDiff";
import { RevisionView, type DetailsLayout } from "./RevisionView";
import type { SnapshotLine } from "./snapshotLine";

/** One kind of record's edit history: how its logs are read, compared and laid out. */
export type EditHistoryKind<S> = {
  requests: EditLogRequests<S>;
  diffOf: (before: S | undefined, after: S | undefined) => RevisionDiff<SnapshotLine>;
  layout: DetailsLayout;
  /** Shown when the record has no logs. */
  emptyText: string;
};

/** "3 changes by Asha · 17/12/26 20:15 · Rev. 2 → Rev. 3". */
export function revisionSummary(count: number, log: EditLogEntry): string {
  const changes = `${count} ${count === 1 ? "change" : "changes"}`;
  return `${changes} by ${log.updatedBy?.name || "unknown"} · ${formatDateTime(log.updatedAt)} · Rev. ${log.version} → Rev. ${log.version + 1}`;
}

function RevisionDetail<S>({ logId, kind }: { logId: string; kind: EditHistoryKind<S> }) {
  const [log, setLog] = useState<EditLog<S> | null | undefined>(undefined);
  useEffect(() => {
    let current = true;
    setLog(undefined);
    void kind.requests.one(logId).then((read) => {
      if (!current) return;
      if (!read) showToast("Error fetching log detail", { variant: "danger" });
      setLog(read);
    });
    return () => {
      current = false;
    };
  }, [logId, kind]);
  const diff = useMemo(() => (log ? kind.diffOf(log.oldSnapshot, log.newSnapshot) : null), [log, kind]);
  if (log === undefined) return <CenteredLoader message="Loading changes..." />;
  if (!log || !diff) return null;
  return (
    <div className="flex flex-col gap-3">
      <p className="text-sm text-muted">{revisionSummary(diff.changeCount, log)}</p>
      <RevisionView diff={diff} layout={kind.layout} />
    </div>
  );
}

/** A record's edit logs as revision tabs, the chosen one compared before and after. */
export function EditHistory<S>({ recordId, kind, onClose }: { recordId: string; kind: EditHistoryKind<S>; onClose: () => void }) {
  const [logs, setLogs] = useState<EditLogEntry[] | null>(null);
  const [selected, setSelected] = useState<string | null>(null);
  useEffect(() => {
    let current = true;
    const token = globalLoader.show("Loading edit history...");
    void kind.requests.list(recordId).then((read) => {
      globalLoader.hide(token);
      if (!current) return;
      if (!read) showToast("Error fetching edit history", { variant: "danger" });
      setLogs(read ?? []);
      setSelected(read?.[0]?._id ?? null);
    });
    return () => {
      current = false;
      globalLoader.hide(token);
    };
  }, [recordId, kind]);

  return (
    <div className="flex flex-col gap-4 p-6">
      <h2 className="text-xl font-semibold">Edit History</h2>
      {logs && logs.length === 0 ? <p className="text-muted">{kind.emptyText}</p> : null}
      {logs && logs.length > 0 ? (
        <div role="tablist" aria-label="Revisions" className="flex gap-2 overflow-x-auto">
          {logs.map((log, index) => (
            <button
              key={log._id}
              type="button"
              role="tab"
              aria-selected={log._id === selected}
              className={`flex shrink-0 flex-col rounded-lg border px-3 py-2 text-left text-sm ${log._id === selected ? "border-accent" : "border-border"}`}
              onClick={() => setSelected(log._id)}
            >
              <span className="font-semibold">
                Rev. {log.version + 1}
                {index === 0 ? <span className="ml-2 rounded bg-success/15 px-1 text-xs text-success">LATEST</span> : null}
              </span>
              <span className="text-muted">{formatDateLong(log.updatedAt)}</span>
              <span className="text-muted">{log.updatedBy?.name || "unknown"}</span>
            </button>
          ))}
        </div>
      ) : null}
      {selected ? <RevisionDetail logId={selected} kind={kind} /> : null}
      <CloseFooter onClose={onClose} />
    </div>
  );
}
