import type { QueueItem, QueueUser } from "./followUpRequests";
import { queueStatusChips, queueTime, queueUserName } from "./queueItemTexts";

export function QueueStatusChip({ status }: { status: QueueItem["status"] }) {
  const chip = queueStatusChips[status] ?? queueStatusChips.QUEUED;
  return <span className={`rounded-full px-2 py-0.5 text-xs font-medium ${chip.className}`}>{chip.label}</span>;
}

function Field({ label, children }: { label: string; children: React.ReactNode }) {
  return (
    <div className="flex flex-wrap items-baseline gap-2 text-sm">
      <span className="text-muted">{label}</span>
      <span>{children}</span>
    </div>
  );
}

function UserAt({ user, time }: { user: QueueUser | undefined; time: number | null | undefined }) {
  return (
    <>
      {queueUserName(user)} · {queueTime(time)}
    </>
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

/** The head and mail fields of a queue item: status, time, attempt, account, users and addresses. */
export function QueueItemSummary({ item, showCc = false }: { item: QueueItem; showCc?: boolean }) {
  const attempt = item.currentAttempt ?? 0;
  return (
    <div className="flex flex-col gap-1">
      <div className="flex flex-wrap items-center gap-2 text-sm">
        <QueueStatusChip status={item.status} />
        <span>{queueTime(item.sentAt ?? item.approvedAt)}</span>
        {attempt > 1 ? <span className="text-muted">{`Attempt #${attempt}`}</span> : null}
        {item.emailAccountId?.emailAddress ? <span className="text-muted">{`via ${item.emailAccountId.emailAddress}`}</span> : null}
      </div>
      <Field label="Queued by">
        <UserAt user={item.queuedBy} time={item.queuedAt} />
      </Field>
      <Field label="Approved & sent by">
        <UserAt user={item.approvedBy} time={item.approvedAt} />
      </Field>
      <Field label="Subject">{item.subject || "—"}</Field>
      <Field label="To">
        <AddressChips addresses={item.to} />
      </Field>
      {showCc ? (
        <Field label="Cc">
          <AddressChips addresses={item.cc} />
        </Field>
      ) : null}
      {item.status === "FAILED" && item.lastError ? <p className="text-sm text-danger">{`Last error: ${item.lastError}`}</p> : null}
    </div>
  );
}
