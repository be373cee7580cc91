import type { ModalResolve } from "@/core/modals";
import { TextField } from "@/shared/forms";
import { Button, CloseFooter } from "@/shared/kit";
import { openRegisteredModal } from "@/features/sales/sourcingModalRegistry";
import { DataTable } from "@/shared/table";
import { deletedLogColumns } from "./deletedLogColumns";
import type { DeletedLogRow, DeletedLogSearch } from "./deletedLogRequests";
import { useDeletedLogs } from "./useDeletedLogs";

const searchFields: ReadonlyArray<{ key: keyof DeletedLogSearch; label: string }> = [
  { key: "customer", label: "Customer" },
  { key: "cp", label: "Contact Person" },
  { key: "head", label: "Product Head" },
  { key: "code", label: "Product Code" },
];

/** The deleted entry as it was, read-only, with who deleted it, when, and its status then. */
const viewSnapshot = (log: DeletedLogRow) =>
  void openRegisteredModal(
    "DeliveryApprovalView",
    {
      deliveryId: log.enriched?._id ?? log._id,
      delivery: log.enriched,
      readOnly: true,
      canApprove: false,
      canReject: false,
      showOpenOrder: false,
      deletionMeta: { byName: log.deletedByName || "—", at: log.deletedAt ?? null, statusAtDeletion: log.statusAtDeletion ?? "" },
    },
    { size: "2xl" },
  );

/** The read-only audit trail of deleted delivery entries. */
export function DeletedDispatchLogsModal({ res }: { res: ModalResolve }) {
  const logs = useDeletedLogs();
  return (
    <div className="flex flex-col gap-4 p-6">
      <div>
        <h2 className="text-xl font-semibold">
          Deleted Dispatch Logs <span className="text-base font-normal text-muted">({logs.total})</span>
        </h2>
        <p className="text-sm text-muted">A permanent audit trail of every deleted delivery — what it was, who deleted it, and when. Read-only.</p>
      </div>
      <div className="grid grid-cols-2 gap-3 md:grid-cols-4">
        {searchFields.map((field) => (
          <TextField
            key={field.key}
            label={field.label}
            value={logs.search[field.key]}
            onChange={(text) => logs.changeSearch({ [field.key]: text })}
          />
        ))}
      </div>
      <DataTable
        id="deleted-delivery-logs-table"
        columns={deletedLogColumns(viewSnapshot)}
        data={logs.docs}
        keyExtractor={(log) => log._id}
        emptyMessage={logs.isLoading ? "Loading…" : "No deleted deliveries match your search."}
      />
      <div className="flex items-center justify-between gap-3 text-sm">
        <span className="text-muted">
          {logs.total} {logs.total === 1 ? "deleted record" : "deleted records"}
        </span>
        {logs.pages > 1 ? (
          <span className="flex items-center gap-2">
            <Button size="sm" variant="secondary" isDisabled={logs.page <= 1} onPress={() => logs.setPage(logs.page - 1)}>
              Prev
            </Button>
            <span>
              Page {logs.page} / {logs.pages}
            </span>
            <Button size="sm" variant="secondary" isDisabled={logs.page >= logs.pages} onPress={() => logs.setPage(logs.page + 1)}>
              Next
            </Button>
          </span>
        ) : null}
      </div>
      <CloseFooter onClose={() => res()} />
    </div>
  );
}
