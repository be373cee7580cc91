import { formatDate } from "@/shared/format";
import { DataTable, type ColumnDescriptor } from "@/shared/table";
import { StatusChip } from "../../../shared/orderChips";
import type { LinkedDeliveryNote } from "./deliveryHistoryRequests";
import { deliveryNoteStatus, productNamesText } from "./deliveryTexts";

const columns: ColumnDescriptor<LinkedDeliveryNote>[] = [
  { key: "number", label: "Note No", render: (note) => note.challanNumber || "—" },
  { key: "products", label: "Products", render: (note) => productNamesText(note.productNames) },
  { key: "qty", label: "Qty", render: (note) => String(note.totalQuantity ?? "—") },
  { key: "date", label: "Date", render: (note) => formatDate(note.challanDate) },
  {
    key: "status",
    label: "Status",
    render: (note) => {
      const { label, tone } = deliveryNoteStatus(note.status);
      return <StatusChip tone={tone}>{label}</StatusChip>;
    },
  },
];

export type LinkedDeliveryNotesTableProps = { notes: LinkedDeliveryNote[]; onOpen: (note: LinkedDeliveryNote) => void };

/** The delivery notes linked to an order or waiting for the link; a row opens the note. */
export function LinkedDeliveryNotesTable({ notes, onOpen }: LinkedDeliveryNotesTableProps) {
  return (
    <DataTable
      id="order-linked-challans-table"
      columns={columns}
      data={notes}
      keyExtractor={(note) => note._id}
      emptyMessage="No delivery notes linked to this order yet."
      onRowClick={onOpen}
    />
  );
}
