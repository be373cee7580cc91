import { formatDate } from "@/shared/format";
import type { ColumnDescriptor } from "@/shared/table";
import type { DeliveryNoteRow } from "./deliveryNoteRequests";

const statusLabels: Readonly<Record<string, string>> = {
  pending: "Pending",
  delivered: "Awaiting approval",
  approved: "Approved",
  linkPending: "Link Pending",
  linked: "Linked",
};

/** The first two product names, then " +<n>" for the others. */
export function productSummary(names: readonly string[] | undefined): string {
  const list = names ?? [];
  const shown = list.slice(0, 2).join(", ");
  return list.length > 2 ? `${shown} +${list.length - 2}` : shown;
}

/** The columns of a delivery notes section. */
export const deliveryNoteColumns: ColumnDescriptor<DeliveryNoteRow>[] = [
  { key: "challanNumber", label: "Note No", render: (row) => row.challanNumber || "—" },
  {
    key: "customer",
    label: "Customer",
    render: (row) => (
      <div className="flex flex-col">
        <span>{row.customerName || "—"}</span>
        {row.contactPersonName ? <span className="text-xs text-muted">{row.contactPersonName}</span> : null}
      </div>
    ),
  },
  { key: "products", label: "Products", render: (row) => productSummary(row.productNames) || "—" },
  { key: "qty", label: "Qty", render: (row) => row.totalQuantity ?? 0 },
  { key: "date", label: "Note Date", render: (row) => formatDate(row.challanDate) },
  { key: "status", label: "Status", render: (row) => statusLabels[row.status ?? ""] ?? row.status ?? "—" },
];
