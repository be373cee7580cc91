import { globalLoader } from "@/core/loader";
import { showModalImperative } from "@/core/modals";
import type { DataResult } from "@/core/service";
import { showToast } from "@/shared/kit";
import { confirmAndDelete } from "@/features/whereUsed";
import { PlaceFormDialog } from "./PlaceFormDialog";
import type { PlaceWording } from "./placeWordings";
import { deletePlace, type PlaceFields } from "./warehouseRequests";

type Place = { _id: string; name: string; description: string };

/**
 * Sends a write under the loader and shows the service's message as a success or a danger
 * toast by its outcome (a failed request shows the request's fallback). True on success.
 */
export async function savePlace(loaderText: string, send: () => Promise<DataResult<unknown>>): Promise<boolean> {
  const token = globalLoader.show(loaderText);
  let result: DataResult<unknown>;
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
  options: { row?: Place; parentName?: string; send: (fields: PlaceFields) => Promise<DataResult<unknown>> },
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
export const removePlace = (wording: PlaceWording, row: Place): Promise<boolean> =>
  confirmAndDelete({
    title: `Delete "${row.name}"?`,
    description: wording.deleteWarning,
    dialog: { size: wording.sizes.confirmDelete },
    target: wording.target,
    id: row._id,
    name: row.name,
    callDelete: () => deletePlace(wording.kind, row._id, `Failed to delete ${wording.kind}`),
    successText: `${wording.target} deleted successfully`,
    fallbackText: `Failed to delete ${wording.kind}`,
  });
