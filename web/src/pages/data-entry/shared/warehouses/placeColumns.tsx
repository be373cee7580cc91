import { Pencil, QrCode, Trash2 } from "lucide-react";
import { Button } from "@/shared/kit";
import type { ColumnDescriptor } from "@/shared/table";

type Named = { _id: string; name: string };

/** "QR": the row's "Generate QR" button. */
export function qrColumn<Row extends Named>(onGenerate: (row: Row) => void): ColumnDescriptor<Row> {
  return {
    key: "qr",
    label: "QR",
    render: (row) => (
      <Button size="sm" variant="secondary" aria-label={`Generate QR for ${row.name}`} onPress={() => onGenerate(row)}>
        <QrCode className="size-4" aria-hidden /> Generate QR
      </Button>
    ),
  };
}

/** "Actions": "Edit" and the delete button. */
export function actionsColumn<Row extends Named>(onEdit: (row: Row) => void, onDelete: (row: Row) => void): ColumnDescriptor<Row> {
  return {
    key: "actions",
    label: "Actions",
    render: (row) => (
      <div className="flex gap-2">
        <Button size="sm" variant="secondary" aria-label={`Edit ${row.name}`} onPress={() => onEdit(row)}>
          <Pencil className="size-4" aria-hidden /> Edit
        </Button>
        <Button size="sm" variant="danger-soft" aria-label={`Delete ${row.name}`} onPress={() => onDelete(row)}>
          <Trash2 className="size-4" aria-hidden />
        </Button>
      </div>
    ),
  };
}

/** "1 room", "2 rooms". */
export const countOf = (count: number, one: string, many: string) => `${count} ${count === 1 ? one : many}`;
