import { useNumberedPages } from "@/shared/pageUtils";
import { openRegisteredModal } from "@/features/sales/sourcingModalRegistry";
import { DataTable } from "@/shared/table";
import { deliveryNoteColumns } from "./deliveryNoteColumns";
import { fetchDeliveryNotes, NOTES_PAGE_SIZE, type DeliveryNoteStatus } from "./deliveryNoteRequests";

// No failure toast: a failed load leaves the section hidden, the notes being an aside of the desk.
const quietly = {};

/** The delivery notes in the given statuses, 10 a page; not shown at all while there are none or they cannot be read. */
export function DeliveryNotesSection({ statuses }: { statuses: readonly DeliveryNoteStatus[] }) {
  const notes = useNumberedPages(statuses, fetchDeliveryNotes, quietly);
  const total = typeof notes.data?.total === "number" ? notes.data.total : 0;
  if (total === 0) return null;
  const open = async (challanId: string) => {
    await openRegisteredModal("DeliveryChallanViewModal", { challanId }, { size: "cover" });
    notes.reloadCurrent();
  };
  return (
    <section className="flex flex-col gap-2">
      <h3 className="font-semibold">
        Delivery Notes <span className="text-sm font-normal text-muted">({total})</span>
      </h3>
      <DataTable
        id={`delivery-challan-section-${statuses.join(",")}`}
        columns={deliveryNoteColumns}
        data={notes.data?.docs ?? []}
        keyExtractor={(row) => row._id}
        isLoading={notes.isLoading}
        emptyMessage="No delivery notes."
        onRowClick={(row) => void open(row._id)}
        pagination={{
          currentPage: notes.page,
          totalPages: Math.max(1, Math.ceil(total / NOTES_PAGE_SIZE)),
          onPageChange: notes.changePage,
          pageSize: NOTES_PAGE_SIZE,
        }}
      />
    </section>
  );
}
