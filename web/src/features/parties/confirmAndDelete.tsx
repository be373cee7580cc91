import { globalLoader } from "@/core/loader";
import { showModalImperative } from "@/core/modals";
import { readServiceError, ServiceError } from "@/core/service";
import { ConfirmDialog, showToast } from "@/shared/kit";
import { tryDeleteWithCheck } from "@/features/whereUsed";

export type ConfirmAndDeleteOptions = {
  /** Where-used record type of the record. */
  target: string;
  id: string;
  /** How the question and the where-used list name the record. */
  name: string;
  title: string;
  loaderTitle: string;
  successText: string;
  /** Shown when a failure carries no message of the service. */
  fallbackText: string;
  /** The delete request; it rejects on any failure. */
  callDelete: () => Promise<unknown>;
};

/** Reads a thrown request error the shared way. */
export const failureOfError = (error: unknown) => (error instanceof ServiceError ? error.failure : readServiceError(error, ""));

/** Asks "Are you sure…", then deletes through the delete protocol; true when the record is gone. */
export async function confirmAndDelete(options: ConfirmAndDeleteOptions): Promise<boolean> {
  const { target, id, name, title, loaderTitle, successText, fallbackText, callDelete } = options;
  const confirmed = await showModalImperative<boolean>(
    (res) => (
      <ConfirmDialog title={title} description={`Are you sure you want to delete ${name}? This action cannot be undone.`} confirmLabel="Delete" danger res={res} />
    ),
    { size: "md" },
  );
  if (!confirmed) return false;
  const token = globalLoader.show(loaderTitle);
  try {
    const { deleted } = await tryDeleteWithCheck({ target, id, name, callDelete });
    if (deleted) showToast(successText, { variant: "success" });
    return deleted;
  } catch (error) {
    showToast(failureOfError(error).message || fallbackText, { variant: "danger" });
    return false;
  } finally {
    globalLoader.hide(token);
  }
}
