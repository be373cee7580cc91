import { formatDateLong } from "@/shared/format";
import { Button } from "@/shared/kit";
import { DataTable, type ColumnDescriptor } from "@/shared/table";
import { approvalTone, StatusChip } from "../../../shared/orderChips";
import type { DeliveryEntry } from "./deliveryHistoryRequests";
import { deliveredByText, deliveryFromText } from "./deliveryTexts";

const lines = (entry: DeliveryEntry, text: (line: NonNullable<DeliveryEntry["products"]>[number]) => string) => (
  <div className="flex flex-col">
    {(entry.products ?? []).map((line, index) => (
      <span key={index}>{text(line)}</span>
    ))}
  </div>
);

export type DeliveryEntriesTableProps = { entries: DeliveryEntry[]; onView: (entry: DeliveryEntry) => void };

/** An order's delivery and return entries, one row each, its lines one per line. */
export function DeliveryEntriesTable({ entries, onView }: DeliveryEntriesTableProps) {
  const columns: ColumnDescriptor<DeliveryEntry>[] = [
    { key: "products", label: "Products", render: (entry) => lines(entry, (line) => line.productCodeName || "—") },
    { key: "qty", label: "Qty", render: (entry) => lines(entry, (line) => String(line.quantity ?? "—")) },
    { key: "from", label: "From", render: deliveryFromText },
    { key: "deliveredBy", label: "Delivered By", render: deliveredByText },
    {
      key: "status",
      label: "Status",
      render: (entry) => (
        <span className="flex items-center gap-1">
          <StatusChip tone={approvalTone(entry.status)}>{entry.status ?? "—"}</StatusChip>
          {entry.isReturn ? <StatusChip tone="default">Return</StatusChip> : null}
        </span>
      ),
    },
    { key: "date", label: "Date", render: (entry) => formatDateLong(entry.createdAt) },
    {
      key: "actions",
      label: "Actions",
      render: (entry) => (
        <Button size="sm" variant="secondary" onPress={() => onView(entry)}>
          View
        </Button>
      ),
    },
  ];
  return (
    <DataTable id="delivery-history-table" columns={columns} data={entries} keyExtractor={(entry) => entry._id} emptyMessage="No deliveries found." />
  );
}
