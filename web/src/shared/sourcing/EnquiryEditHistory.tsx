import { useEffect, useMemo, useState } from "react";
import { globalLoader } from "@/core/loader";
import type { ModalResolve } from "@/core/modals";
import { CenteredLoader } from "@/core/modals";
import { formatDateLong, formatDateTime } from "../format/dates";
import { CloseFooter } from "../kit/CloseFooter";
import { showToast } from "../kit/showToast";
import { diffEnquiryRevision } from "./enquiryEditDiff";
import { fetchEditLog, fetchEditLogs, type EditLog, type EditLogEntry } from "./enquiryEditLogRequests";
import { EnquiryRevisionView } from "./EnquiryRevisionView";

export type EnquiryEditHistoryProps = { id: string; res: ModalResolve };

/** "3 changes by Asha · 17/12/26 20:15 · Rev. 2 → Rev. 3". */
export function revisionSummary(count: number, log: EditLogEntry): string {
  const changes = `${count} ${count === 1 ? "change" : "changes"}`;
  return `${changes} by ${log.updatedBy?.name || "unknown"} · ${formatDateTime(log.updatedAt)} · Rev. ${log.version} → Rev. ${log.version + 1}`;
}

function RevisionDetail({ logId }: { logId: string }) {
  const [log, setLog] = useState<EditLog | null | undefined>(undefined);
  useEffect(() => {
    let current = true;
    setLog(undefined);
    void fetchEditLog(logId).then((read) => {
      if (!current) return;
      if (!read) showToast("Error fetching log detail", { variant: "danger" });
      setLog(read);
    });
    return () => {
      current = false;
    };
  }, [logId]);
  const diff = useMemo(() => (log ? diffEnquiryRevision(log.oldSnapshot, log.newSnapshot) : null), [log]);
  if (log === undefined) return <CenteredLoader message="Loading changes..." />;
  if (!log || !diff) return null;
  return (
    <div className="flex flex-col gap-3">
      <p className="text-sm text-muted">{revisionSummary(diff.changeCount, log)}</p>
      <EnquiryRevisionView diff={diff} />
    </div>
  );
}

/** The edit logs of one enquiry as revision tabs, the chosen one compared before and after. */
export function EnquiryEditHistory({ id, res }: EnquiryEditHistoryProps) {
  const [logs, setLogs] = useState<EditLogEntry[] | null>(null);
  const [selected, setSelected] = useState<string | null>(null);
  useEffect(() => {
    let current = true;
    const token = globalLoader.show("Loading edit history...");
    void fetchEditLogs(id).then((read) => {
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
  }, [id]);

  return (
    <div className="flex flex-col gap-4 p-6">
      <h2 className="text-xl font-semibold">Edit History</h2>
      {logs && logs.length === 0 ? <p className="text-muted">No edit history for this enquiry.</p> : null}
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
      {selected ? <RevisionDetail logId={selected} /> : null}
      <CloseFooter onClose={() => res(undefined)} />
    </div>
  );
}
