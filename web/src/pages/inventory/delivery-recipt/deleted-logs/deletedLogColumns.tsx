import { Button } from "@/shared/kit";
import type { ColumnDescriptor } from "@/shared/table";
import type { DeletedLogRow } from "./deletedLogRequests";
import { formatDateTimeLong } from "@/shared/format";

const reasons: Readonly<Record<string, string>> = {
  "manual-approved": "Approved entry deleted",
  "manual-pending": "Pending/rejected deleted",
  "order-delete": "Order deleted",
  "order-purge": "Order purged",
};

/** Why the entry went: the known sources in words, another source as it is, else "—". */
export const deletionReason = (source: string | undefined) => (source ? (reasons[source] ?? source) : "—");

/** "05 Nov 2026, 02:45 pm": day, short month, year, and the time on a 12-hour clock. */
export function formatDeletedOn(value: DeletedLogRow["deletedAt"]): string {
  return formatDateTimeLong(value);
}

/** The columns of "deleted-delivery-logs-table". */
export function deletedLogColumns(onView: (log: DeletedLogRow) => void): ColumnDescriptor<DeletedLogRow>[] {
  return [
    { key: "deletedAt", label: "Deleted On", render: (log) => formatDeletedOn(log.deletedAt) },
    { key: "deletedBy", label: "Deleted By", render: (log) => log.deletedByName || "—" },
    {
      key: "status",
      label: "Status",
      render: (log) => (
        <span className="flex items-center gap-1">
          <span>{log.statusAtDeletion || "—"}</span>
          {log.isReturn ? <span className="rounded-full bg-danger/15 px-2 py-0.5 text-xs text-danger">Return</span> : null}
        </span>
      ),
    },
    { key: "customer", label: "Customer", render: (log) => log.customerName || "—" },
    { key: "contactPerson", label: "Contact Person", render: (log) => log.cpName || "—" },
    { key: "products", label: "Products", render: (log) => (log.productCodeNames ?? []).join(", ") || "—" },
    { key: "reason", label: "Reason", render: (log) => deletionReason(log.deletionSource) },
    {
      key: "actions",
      label: "View",
      render: (log) => (
        <Button size="sm" variant="secondary" isDisabled={!log.enriched} onPress={() => onView(log)}>
          View
        </Button>
      ),
    },
  ];
}
