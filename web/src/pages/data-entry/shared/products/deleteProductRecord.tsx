import { globalLoader } from "@/core/loader";
import { showModalImperative } from "@/core/modals";
import { ServiceError } from "@/core/service";
import { ConfirmDialog, showToast } from "@/shared/kit";
import { tryDeleteWithCheck } from "@/features/whereUsed";

export type DeleteProductRecordOptions = {
  /** "Product Head" or "Product Code". */
  kindTitle: string;
  target: "ProductHead" | "ProductCode";
  id: string;
  name: string;
  /** Must reject on failure (a `ServiceError` carries the service's message). */
  callDelete: () => Promise<unknown>;
  successText: string;
  failureText: string;
};

/**
 * Asks "Delete <kind>", then deletes through the where-used protocol under the loader.
 * Resolves true when the record is gone.
 */
export async function deleteProductRecord({ kindTitle, target, id, name, callDelete, successText, failureText }: DeleteProductRecordOptions): Promise<boolean> {
  const confirmed = await showModalImperative<boolean>(
    (res) => (
      <ConfirmDialog
        title={`Delete ${kindTitle}`}
        description={`Are you sure you want to delete ${name}? This action cannot be undone.`}
        confirmLabel="Delete"
        danger
        res={res}
      />
    ),
    { size: "md", closeOnBackdropClick: false },
  );
  if (!confirmed) return false;
  const token = globalLoader.show(`Deleting ${kindTitle}...`);
  try {
    const { deleted } = await tryDeleteWithCheck({ target, id, name, callDelete });
    if (deleted) showToast(successText, { variant: "success" });
    return deleted;
  } catch (error) {
    const message = error instanceof ServiceError ? error.failure.message : "";
    showToast(message || failureText, { variant: "danger" });
    return false;
  } finally {
    globalLoader.hide(token);
  }
}
