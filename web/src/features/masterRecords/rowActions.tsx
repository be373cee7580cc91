import { Pencil, Trash2 } from "lucide-react";
import { globalLoader } from "@/core/loader";
import type { ModalStackApi } from "@/core/modals";
import { readServiceError, type ServiceResult } from "@/core/service";
import { Button, ConfirmDialog, showToast } from "@/shared/kit";
import type { ColumnDescriptor } from "@/shared/table";
import { tryDeleteWithCheck } from "@/features/whereUsed";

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

export type ConfirmedDelete = {
  showModal: ModalStackApi["showModal"];
  title: string;
  description: string;
  loaderText: string;
  /** The record type the where-used check speaks of. */
  target: string;
  row: Named;
  callDelete: () => Promise<unknown>;
  callDeleteWithCascade?: () => Promise<unknown>;
  successText: string;
  fallbackText: string;
};

/** Asks first, then deletes through the where-used protocol under the loader; true once deleted. */
export async function confirmThenDelete(options: ConfirmedDelete): Promise<boolean> {
  const { showModal, row } = options;
  const confirmed = await showModal<boolean>(
    (res) => <ConfirmDialog title={options.title} description={options.description} confirmLabel="Delete" danger res={res} />,
    { size: "md" },
  );
  if (!confirmed) return false;
  const token = globalLoader.show(options.loaderText);
  try {
    const { deleted } = await tryDeleteWithCheck({
      target: options.target,
      id: row._id,
      name: row.name,
      callDelete: options.callDelete,
      callDeleteWithCascade: options.callDeleteWithCascade,
    });
    if (deleted) showToast(options.successText, { variant: "success" });
    return deleted;
  } catch (error) {
    showToast(readServiceError(error, options.fallbackText).message, { variant: "danger" });
    return false;
  } finally {
    globalLoader.hide(token);
  }
}

/** Sends a write under the loader; a refusal or failure shows its message. True on success. */
export async function saveUnderLoader(loaderText: string, successText: string, send: () => Promise<ServiceResult<unknown>>): Promise<boolean> {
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
