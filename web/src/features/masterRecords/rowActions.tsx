import { Pencil, Trash2 } from "lucide-react";
import { globalLoader } from "@/core/loader";
import type { DataResult } from "@/core/service";
import { Button, showToast } from "@/shared/kit";
import type { ColumnDescriptor } from "@/shared/table";

type Named = { _id: string; name: string };

/** The "Edit" column of the master-record lists. */
export function editColumn<Row extends Named>(onEdit: (row: Row) => void): ColumnDescriptor<Row> {
  return {
    key: "edit",
    label: "Edit",
    render: (row) => (
      <Button size="sm" variant="secondary" aria-label={`Edit ${row.name}`} onPress={() => onEdit(row)}>
        <Pencil className="size-4" aria-hidden="true" />
        Edit
      </Button>
    ),
  };
}

/** The "Delete" column of the master-record lists. */
export function deleteColumn<Row extends Named>(onDelete: (row: Row) => void): ColumnDescriptor<Row> {
  return {
    key: "delete",
    label: "Delete",
    render: (row) => (
      <Button size="sm" variant="danger-soft" aria-label={`Delete ${row.name}`} onPress={() => onDelete(row)}>
        <Trash2 className="size-4" aria-hidden="true" />
        Delete
      </Button>
    ),
  };
}

/** Sends a write under the loader; a refusal or failure shows its message. True on success. */
export async function saveUnderLoader(loaderText: string, successText: string, send: () => Promise<DataResult<unknown>>): Promise<boolean> {
  const token = globalLoader.show(loaderText);
  try {
    const result = await send();
    if (!result.ok) {
      showToast(result.message, { variant: "danger" });
      return false;
    }
  } finally {
    globalLoader.hide(token);
  }
  showToast(successText, { variant: "success" });
  return true;
}
