import type { LifecycleEntryView } from "@vornhal/model/records/sourcingEvent";
import { RefreshCw } from "lucide-react";
import { useCallback, useEffect, useRef, useState } from "react";
import { globalLoader } from "@/core/loader";
import { showModalImperative, type ModalResolve } from "@/core/modals";
import { Button } from "@/shared/kit/Button";
import { CloseFooter } from "@/shared/kit/CloseFooter";
import { showToast } from "@/shared/kit/showToast";
import { MISSING } from "@/shared/format/numbers";
import { lifecycleActionOf } from "./lifecycleActionDisplay";
import { fetchLifecycle } from "./lifecycleRequest";
import { eventStatusOf, invitationStatusOf } from "./sourcingStatus";
import { StatusChip } from "@/shared/kit/StatusChip";
import { formatDateTimeLong } from "@/shared/format";

export type LifecycleHistoryModalProps = {
  eventId: string;
  /** One vendor's history; the whole event's without it. */
  vendorInvitationId?: string;
  res: ModalResolve<void>;
};

/** A time of the trail as "17 Dec 2026, 08:15 pm"; nothing for a value that is not a time. */
export const formatLifecycleTime = (value: unknown): string => (typeof value === "number" && Number.isFinite(value) ? formatDateTimeLong(value) : "");

/** "From" with the statuses joined by an arrow, a missing side shown as "—"; null when neither is set. */
export function statusChangeText(entry: Pick<LifecycleEntryView, "scope" | "fromStatus" | "toStatus">): string | null {
  if (!entry.fromStatus && !entry.toStatus) return null;
  const labelOf = entry.scope === "invitation" ? invitationStatusOf : eventStatusOf;
  const side = (status: string | null | undefined) => (status ? labelOf(status).label : MISSING);
  return `${side(entry.fromStatus)} → ${side(entry.toStatus)}`;
}

function LifecycleEntry({ entry }: { entry: LifecycleEntryView }) {
  const action = lifecycleActionOf(entry.action);
  const Icon = action.icon;
  const change = statusChangeText(entry);
  return (
    <li className="flex flex-col gap-1 rounded-lg border border-border p-3 text-sm">
      <div className="flex flex-wrap items-center gap-2">
        <StatusChip color={action.color}>
          <Icon className="size-3.5" aria-hidden />
          {action.label}
        </StatusChip>
        {entry.scope === "invitation" && entry.vendorLabel ? <StatusChip color="default">{entry.vendorLabel}</StatusChip> : null}
        <span className="text-muted">{formatLifecycleTime(entry.at)}</span>
        <span className="text-muted">by {entry.byName || MISSING}</span>
      </div>
      {change ? (
        <p>
          <span className="text-muted">From</span> {change}
        </p>
      ) : null}
      {entry.reason ? <p>Reason: {entry.reason}</p> : null}
      {entry.closingDate ? <p>New closing date: {formatLifecycleTime(entry.closingDate)}</p> : null}
    </li>
  );
}

/** The audit trail of an event ("Enquiry Lifecycle") or of one vendor ("Vendor Lifecycle"). */
export function LifecycleHistoryModal({ eventId, vendorInvitationId, res }: LifecycleHistoryModalProps) {
  const [entries, setEntries] = useState<LifecycleEntryView[]>([]);
  const mounted = useRef(true);
  const load = useCallback(async () => {
    const token = globalLoader.show("Loading lifecycle…");
    const read = await fetchLifecycle(eventId, vendorInvitationId);
    globalLoader.hide(token);
    if (!mounted.current) return;
    if (read.ok) setEntries(read.entries);
    else showToast(read.message, { variant: "danger" });
  }, [eventId, vendorInvitationId]);
  useEffect(() => {
    mounted.current = true;
    void load();
    return () => {
      mounted.current = false;
    };
  }, [load]);

  return (
    <div className="flex flex-col gap-4 p-6">
      <header className="flex items-center gap-2">
        <h2 className="text-xl font-semibold">{vendorInvitationId ? "Vendor Lifecycle" : "Enquiry Lifecycle"}</h2>
        {entries.length > 0 ? <StatusChip color="default">{entries.length}</StatusChip> : null}
        <Button className="ml-auto" size="sm" variant="secondary" onPress={() => void load()}>
          <RefreshCw className="size-4" aria-hidden />
          Refresh
        </Button>
      </header>
      {entries.length === 0 ? (
        <p className="text-muted">No lifecycle entries yet.</p>
      ) : (
        <ol className="flex flex-col gap-2">
          {entries.map((entry, index) => (
            <LifecycleEntry key={`${entry.at}-${index}`} entry={entry} />
          ))}
        </ol>
      )}
      <CloseFooter onClose={() => res()} />
    </div>
  );
}

/** Opens the lifecycle viewer at size lg ("View Reopen History"). */
export const openLifecycleHistory = (props: Omit<LifecycleHistoryModalProps, "res">) =>
  showModalImperative<void>((res) => <LifecycleHistoryModal {...props} res={res} />, { size: "lg" });
