import { useNavigate } from "react-router-dom";
import { showModalImperative, type ModalResolve } from "@/core/modals";
import { CloseFooter } from "@/shared/kit";
import { usePerm } from "@/shared/permissions";
import { eventActions, eventStatusOf, offersReopenHistory, openLifecycleHistory, StatusChip } from "@/features/sourcing";
import { DataTable } from "@/shared/table";
import { CloseEnquiryDialog } from "./CloseEnquiryDialog";
import { EventDetailMenu } from "./EventDetailMenu";
import { EventFacts } from "./EventFacts";
import { ReopenEnquiryDialog } from "./ReopenEnquiryDialog";
import { useEventGroups } from "./useEventGroups";
import { vendorColumns } from "./vendorColumns";

export type SourcingEventDetailProps = {
  eventId: string;
  res: ModalResolve<void>;
  /** Called after a close or reopen. */
  onMutated: () => void;
};

const dialogOptions = { size: "sm", closeOnBackdropClick: false } as const;

/** One placed request for quotation: its facts, its vendors, and close or reopen. */
export function SourcingEventDetail({ eventId, res, onMutated }: SourcingEventDetailProps) {
  const navigate = useNavigate();
  const permissions = usePerm();
  const { view, loaded, reload } = useEventGroups(eventId);

  const afterDialog = async (changed: boolean | undefined) => {
    if (!changed) return;
    await reload();
    onMutated();
  };
  const close = async () =>
    afterDialog(await showModalImperative<boolean>((done) => <CloseEnquiryDialog eventId={eventId} res={done} />, dialogOptions));
  const reopen = async () =>
    afterDialog(await showModalImperative<boolean>((done) => <ReopenEnquiryDialog eventId={eventId} res={done} />, dialogOptions));

  if (!view) {
    return (
      <div className="flex flex-col gap-4 p-6">
        <h2 className="text-xl font-semibold">Procurement Enquiry</h2>
        {loaded ? <p className="text-muted">Enquiry not found.</p> : null}
        <CloseFooter onClose={() => res()} />
      </div>
    );
  }

  const { event, groups } = view;
  const status = eventStatusOf(event.currentStatus);
  const actions = eventActions(event.currentStatus, permissions);
  return (
    <div className="flex flex-col gap-5 p-6">
      <header className="flex items-center gap-3">
        <h2 className="text-xl font-semibold">{event.rfqNoFormatted || "Procurement Enquiry"}</h2>
        <StatusChip color={status.color}>{status.label}</StatusChip>
        <div className="ml-auto">
          <EventDetailMenu
            mayClose={actions.close}
            mayReopen={actions.reopen}
            showsReopenHistory={offersReopenHistory(event)}
            onRefresh={() => void reload()}
            onClose={() => void close()}
            onReopen={() => void reopen()}
            onReopenHistory={() => void openLifecycleHistory({ eventId })}
          />
        </div>
      </header>
      <EventFacts event={event} vendorCount={groups.length} />
      <DataTable
        id="event-detail-vendors"
        columns={vendorColumns(event.currentStatus, (group) =>
          navigate(`/procurement/event/${encodeURIComponent(eventId)}/vendor/${encodeURIComponent(group.invitationId)}`),
        )}
        data={groups}
        keyExtractor={(group) => group.invitationId}
        emptyMessage="No vendor invitations on this enquiry."
      />
      <CloseFooter onClose={() => res()} />
    </div>
  );
}
