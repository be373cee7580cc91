import { formatUserName } from "@/shared/format";
import { Button } from "@/shared/kit/Button";
import { queueTime, type QueueFile } from "@/features/followUp";
import type { ChipColor } from "@/features/sourcing";
import { StatusChip } from "@/shared/kit/StatusChip";
import { poSendHistoryFiles, type PoSendEntry } from "./poSendHistoryRequests";

const STATUS_COLORS: Readonly<Record<string, ChipColor>> = { SUCCESS: "success", FAILED: "danger", PROCESSING: "warning" };

const addresses = (list: readonly string[] | undefined) => (list?.length ? list.join(", ") : null);

/** "To: a, b · CC: c · BCC: d": the copies only when there are any. */
export function recipientsLine(entry: Pick<PoSendEntry, "to" | "cc" | "bcc">): string {
  const cc = addresses(entry.cc);
  const bcc = addresses(entry.bcc);
  return `To: ${addresses(entry.to) ?? "—"}${cc ? ` · CC: ${cc}` : ""}${bcc ? ` · BCC: ${bcc}` : ""}`;
}

const personName = (user: PoSendEntry["approvedBy"]) => formatUserName(user, { username: false });

function FileButton({ queueId, file, icon }: { queueId: string; file: QueueFile; icon: string }) {
  const name = file.filename || "file";
  return (
    <Button
      variant="secondary"
      size="sm"
      onPress={() => void poSendHistoryFiles.view({ queueId, fileId: file._id, filename: name, mimeType: file.mimeType })}
    >
      {`${icon} ${name}`}
    </Button>
  );
}

/** One mail of the order: its outcome, who it went to, when, and the files that went with it. */
export function PoSendHistoryEntry({ entry, onRetry }: { entry: PoSendEntry; onRetry: (entry: PoSendEntry) => void }) {
  const files = entry.attachments ?? [];
  return (
    <li className="flex flex-col gap-1 rounded-xl border border-border p-3 text-sm" data-testid="po-send-entry">
      <div className="flex flex-wrap items-center gap-2">
        <StatusChip color={STATUS_COLORS[entry.status] ?? "default"}>{entry.status}</StatusChip>
        {entry.poNoString ? <span className="font-medium">{entry.poNoString}</span> : null}
        {entry.status === "FAILED" ? (
          <Button variant="secondary" size="sm" className="ml-auto" onPress={() => onRetry(entry)}>
            Retry
          </Button>
        ) : null}
      </div>
      <p className="font-medium">{entry.subject}</p>
      <p>{recipientsLine(entry)}</p>
      <p className="text-muted">{`Queued: ${queueTime(entry.queuedAt)} · Sent: ${queueTime(entry.sentAt)}`}</p>
      <p className="text-muted">{`Approved by: ${personName(entry.approvedBy)} · Attempts: ${entry.currentAttempt ?? 0}`}</p>
      {entry.lastError ? <p className="text-danger">{`Error: ${entry.lastError}`}</p> : null}
      {entry.pdfFileId || files.length ? (
        <div className="flex flex-wrap gap-2 pt-1">
          {entry.pdfFileId ? <FileButton queueId={entry._id} file={entry.pdfFileId} icon="📄" /> : null}
          {files.map((file) => (
            <FileButton key={file._id} queueId={entry._id} file={file} icon="📎" />
          ))}
        </div>
      ) : null}
    </li>
  );
}
