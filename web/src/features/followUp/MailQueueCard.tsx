import type { ReactNode } from "react";
import { fileIcon } from "@/shared/format";
import { Button } from "@/shared/kit";
import type { QueueFileCalls } from "./mailQueueFiles";
import { queueFileSize, queueStatusChips, queueTime, queueUserName } from "./mailQueueTexts";
import type { QueueFile, QueueItem, QueueUser } from "./mailQueueTypes";

/** How one view shows its mails' files: its file calls, the PDF's default name and label, and when the block shows. */
export type MailQueueFiles = {
  calls: QueueFileCalls;
  /** The PDF's name when it has none, such as "RFQ.pdf". */
  pdfName: string;
  /** Before the size, such as "RFQ PDF". */
  pdfLabel: string;
  /** Leave the block out when the mail has neither a PDF nor an attachment. */
  onlyWhenAny?: boolean;
};

export type MailQueueCardProps = {
  item: QueueItem;
  /** A second chip after the status, such as "Invitation" or "Follow-up". */
  typeChip?: { label: string; className: string };
  showMessageId?: boolean;
  showCc?: boolean;
  /** Names fall back to the user name (the follow-up views); otherwise straight to "Unknown". */
  usernameFallback?: boolean;
  /** Without it the card shows no files. */
  files?: MailQueueFiles;
  /** Puts a failed mail's error below its files, as the card's last line. */
  errorLast?: boolean;
};

export function QueueStatusChip({ status }: { status: QueueItem["status"] }) {
  const chip = queueStatusChips[status] ?? queueStatusChips.QUEUED;
  return <span className={`rounded-full px-2 py-0.5 text-xs font-medium ${chip.className}`}>{chip.label}</span>;
}

function Field({ label, children }: { label: string; children: ReactNode }) {
  return (
    <div className="flex flex-wrap items-baseline gap-2 text-sm">
      <span className="text-muted">{label}</span>
      <span>{children}</span>
    </div>
  );
}

function AddressChips({ addresses }: { addresses: readonly string[] | undefined }) {
  if (!addresses?.length) return <>—</>;
  return (
    <span className="flex flex-wrap gap-1">
      {addresses.map((address) => (
        <span key={address} className="rounded-full bg-default px-2 py-0.5 text-xs">
          {address}
        </span>
      ))}
    </span>
  );
}

function FileRow({
  queueId,
  file,
  name,
  detail,
  icon,
  calls,
}: {
  queueId: string;
  file: QueueFile;
  name: string;
  detail: string;
  icon: string;
  calls: QueueFileCalls;
}) {
  const ref = { queueId, fileId: file._id, filename: name, mimeType: file.mimeType };
  return (
    <div className="flex items-center gap-3 rounded-lg border border-border px-3 py-2 text-sm">
      <span aria-hidden>{icon}</span>
      <div className="flex min-w-0 flex-1 flex-col">
        <span className="truncate font-medium">{name}</span>
        <span className="text-xs text-muted">{detail}</span>
      </div>
      <Button variant="secondary" aria-label={`View ${name}`} onPress={() => void calls.view(ref)}>
        View
      </Button>
      <Button variant="secondary" aria-label={`Download ${name}`} onPress={() => void calls.download(ref)}>
        Download
      </Button>
    </div>
  );
}

function MailFiles({ item, files }: { item: QueueItem; files: MailQueueFiles }) {
  const attachments = item.attachments ?? [];
  if (files.onlyWhenAny && !item.pdfFileId && attachments.length === 0) return null;
  return (
    <>
      {item.pdfFileId ? (
        <FileRow
          queueId={item._id}
          file={item.pdfFileId}
          name={item.pdfFileId.filename || files.pdfName}
          detail={`${files.pdfLabel} · ${queueFileSize(item.pdfFileId.size)}`}
          icon="📄"
          calls={files.calls}
        />
      ) : null}
      <p className="text-sm font-medium">{`Attachments (${attachments.length})`}</p>
      {attachments.map((file) => (
        <FileRow
          key={file._id}
          queueId={item._id}
          file={file}
          name={file.filename || "attachment"}
          detail={queueFileSize(file.size)}
          icon={fileIcon(file.mimeType)}
          calls={files.calls}
        />
      ))}
    </>
  );
}

/** One queued mail: status, time, attempt, account, users, addresses, its error and, where the view asks, its files. */
export function MailQueueCard({
  item,
  typeChip,
  showMessageId = false,
  showCc = false,
  usernameFallback = true,
  files,
  errorLast = false,
}: MailQueueCardProps) {
  const error = item.status === "FAILED" && item.lastError ? <p className="text-sm text-danger">{`Last error: ${item.lastError}`}</p> : null;
  const attempt = item.currentAttempt ?? 0;
  const userAt = (user: QueueUser | undefined, time: number | null | undefined) => `${queueUserName(user, usernameFallback)} · ${queueTime(time)}`;
  return (
    <div className="flex flex-col gap-3 rounded-xl border border-border p-3" data-testid="mail-queue-card">
      <div className="flex flex-col gap-1">
        <div className="flex flex-wrap items-center gap-2 text-sm">
          <QueueStatusChip status={item.status} />
          {typeChip ? <span className={`rounded-full px-2 py-0.5 text-xs font-medium ${typeChip.className}`}>{typeChip.label}</span> : null}
          <span>{queueTime(item.sentAt ?? item.approvedAt)}</span>
          {attempt > 1 ? <span className="text-muted">{`Attempt #${attempt}`}</span> : null}
          {showMessageId && item.messageId ? <span className="truncate text-xs text-muted">{item.messageId}</span> : null}
          {item.emailAccountId?.emailAddress ? <span className="text-muted">{`via ${item.emailAccountId.emailAddress}`}</span> : null}
        </div>
        <Field label="Queued by">{userAt(item.queuedBy, item.queuedAt)}</Field>
        <Field label="Approved & sent by">{userAt(item.approvedBy, item.approvedAt)}</Field>
        <Field label="Subject">{item.subject || "—"}</Field>
        <Field label="To">
          <AddressChips addresses={item.to} />
        </Field>
        {showCc ? (
          <Field label="Cc">
            <AddressChips addresses={item.cc} />
          </Field>
        ) : null}
        {errorLast ? null : error}
      </div>
      {files ? <MailFiles item={item} files={files} /> : null}
      {errorLast ? error : null}
    </div>
  );
}
