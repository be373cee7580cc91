import { globalLoader } from "@/core/loader";
import { showModalImperative } from "@/core/modals";
import { readServiceError, ServiceError, type ServiceResult } from "@/core/service";
import { ConfirmDialog, showToast } from "@/shared/kit";
import { tryDeleteWithCheck } from "@/features/whereUsed";
import { PlaceFormDialog } from "./PlaceFormDialog";
import type { PlaceWording } from "./placeWordings";
import { deletePlace, type PlaceFields } from "./warehouseRequests";

type Place = { _id: string; name: string; description: string };

/**
 * Sends a write under the loader and shows the service's message as a success or a danger
 * toast by its outcome (a failed request shows the request's fallback). True on success.
 */
export async function savePlace(loaderText: string, send: () => Promise<ServiceResult<unknown>>): Promise<boolean> {
  const token = globalLoader.show(loaderText);
  let result: ServiceResult<unknown>;
  try {
    result = await send();
  } finally {
    globalLoader.hide(token);
  }
  if (result.message) showToast(result.message, { variant: result.ok ? "success" : "danger" });
  return result.ok;
}

/** Opens the add form (no `row`) or the edit form of a place; true once saved. */
export async function openPlaceForm(
  wording: PlaceWording,
  options: { row?: Place; parentName?: string; send: (fields: PlaceFields) => Promise<ServiceResult<unknown>> },
): Promise<boolean> {
  const { row, parentName, send } = options;
  const { kind, target } = wording;
  const saved = await showModalImperative<boolean>(
    (res) => (
      <PlaceFormDialog
        title={`${row ? "Edit" : "Add"} ${target}`}
        parentName={parentName}
        nameLabel={wording.nameLabel}
        schema={wording.schema}
        initial={row}
        submitLabel={row ? "Save Changes" : `Create ${target}`}
        onSubmit={(fields) => savePlace(`${row ? "Updating" : "Creating"} ${kind}...`, () => send(fields))}
        res={res}
      />
    ),
    { size: row ? wording.sizes.edit : wording.sizes.add, closeOnBackdropClick: false },
  );
  return saved === true;
}

/** Asks first, then deletes the place through the where-used protocol; true once deleted. */
export async function removePlace(wording: PlaceWording, row: Place): Promise<boolean> {
  const { kind, target } = wording;
  const fallback = `Failed to delete ${kind}`;
  const confirmed = await showModalImperative<boolean>(
    (res) => <ConfirmDialog title={`Delete "${row.name}"?`} description={wording.deleteWarning} confirmLabel="Delete" danger res={res} />,
    { size: wording.sizes.confirmDelete },
  );
  if (!confirmed) return false;
  try {
    const { deleted } = await tryDeleteWithCheck({ target, id: row._id, name: row.name, callDelete: () => deletePlace(kind, row._id, fallback) });
    if (deleted) showToast(`${target} deleted successfully`, { variant: "success" });
    return deleted;
  } catch (error) {
    const failure = error instanceof ServiceError ? error.failure : readServiceError(error, fallback);
    showToast(failure.message || fallback, { variant: "danger" });
    return false;
  }
}
