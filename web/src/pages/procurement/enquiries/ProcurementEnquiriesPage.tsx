import { useNavigate } from "react-router-dom";
import { showRoutedPageModal, useModal } from "@/core/modals";
import { PageShell } from "@/shared/kit";
import { hasPermission, usePerm } from "@/shared/permissions";
import { DataTable, PrevNextPager } from "@/shared/table";
import { SourcingEventDetail } from "./detail/SourcingEventDetail";
import { enquiryColumns } from "./enquiryColumns";
import { EnquiriesMenu } from "./EnquiriesMenu";
import { EnquiryFilterBar } from "./EnquiryFilterBar";

import { useEnquiryFilters } from "./useEnquiryFilters";
import { useEnquiryList } from "./useEnquiryList";
import { useOpenFromQuery } from "./useOpenFromQuery";

/** The released requests for quotation, filtered from the address bar, each opening its detail. */
function EnquiriesList() {
  const navigate = useNavigate();
  const modals = useModal();
  const { filters, page, setPage, changeFilters, resetFilters } = useEnquiryFilters();
  const list = useEnquiryList(filters, page);
  const openEvent = useOpenFromQuery({
    openDetail: (eventId) =>
      modals.showModal<void>((res) => <SourcingEventDetail eventId={eventId} res={res} onMutated={list.reload} />, {
        size: "2xl",
        closeOnBackdropClick: true,
      }),
    openVendor: (eventId, invitationId) =>
      showRoutedPageModal(`/procurement/event/${encodeURIComponent(eventId)}/vendor/${encodeURIComponent(invitationId)}`, modals),
  });

  return (
    <PageShell
      title="Procurement Enquiries"
      actions={<EnquiriesMenu onRefresh={list.reload} onResetFilters={resetFilters} onFollowUp={() => navigate("/procurement/follow-up")} />}
    >
      <div className="flex flex-col gap-4">
        <EnquiryFilterBar filters={filters} onChange={changeFilters} />
        <DataTable
          id="procurement-enquiries"
          columns={enquiryColumns((row) => openEvent(row._id))}
          data={list.rows}
          keyExtractor={(row) => row._id}
          isLoading={list.isLoading}
          emptyMessage="No procurement enquiries match the current filter."
          contextMenuConfig={(row) => [{ label: "Open", action: () => openEvent(row._id) }]}
        />
        <PrevNextPager page={page} pageCount={list.pageCount} onPage={setPage} />
      </div>
    </PageShell>
  );
}

/** Procurement enquiries, for holders of the right to view placed enquiries. */
export default function ProcurementEnquiriesPage() {
  const permissions = usePerm();
  if (!hasPermission(permissions, "admin.isAdmin") && !hasPermission(permissions, "procurement.viewAlreadyPlacedEnquiries")) {
    return (
      <PageShell title="Procurement Enquiries">
        <p className="text-muted">You don&apos;t have permission to view procurement enquiries.</p>
      </PageShell>
    );
  }
  return <EnquiriesList />;
}
