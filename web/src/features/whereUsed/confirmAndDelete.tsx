import { globalLoader } from "@/core/loader";
import { showModalImperative, type ModalOptions, type ModalStackApi } from "@/core/modals";
import { readServiceError } from "@/core/service";
import { ConfirmDialog, showToast } from "@/shared/kit";
import { tryDeleteWithCheck } from "./tryDeleteWithCheck";

export type ConfirmAndDeleteOptions = {
  /** The question asked before anything is sent. */
  title: string;
  description: string;
  /** How the question opens; "md" by default. */
  dialog?: Pick<ModalOptions, "size" | "closeOnBackdropClick">;
  /** The modal stack that asks; the application's own by default. */
  showModal?: ModalStackApi["showModal"];
  /** Shown while the delete runs; without it the delete runs without the loader. */
  loaderText?: string;
  /** Where-used record type of the record. */
  target: string;
  id: string;
  /** How the where-used breakdown names the record. */
  name: string;
  /** The delete request; it rejects on any failure. */
  callDelete: () => Promise<unknown>;
  /** The same request with `allowCascade` set, run when the user proceeds past the breakdown. */
  callDeleteWithCascade?: () => Promise<unknown>;
  successText: string;
  /** Shown when a failure carries no message of the service. */
  fallbackText: string;
};

async function underOptionalLoader<T>(loaderText: string | undefined, work: () => Promise<T>): Promise<T> {
  const token = loaderText === undefined ? undefined : globalLoader.show(loaderText);
  try {
    return await work();
  } finally {
    if (token !== undefined) globalLoader.hide(token);
  }
}

/**
 * Asks first, then deletes through the where-used check: a refusal naming what blocks the
 * delete shows it, a failure shows the service's message (else `fallbackText`). True once
 * the record is gone.
 */
export async function confirmAndDelete(options: ConfirmAndDeleteOptions): Promise<boolean> {
  const { title, description, dialog, loaderText, target, id, name, callDelete, callDeleteWithCascade, successText, fallbackText } = options;
  const ask = options.showModal ?? showModalImperative;
  const confirmed = await ask<boolean>((res) => <ConfirmDialog title={title} description={description} confirmLabel="Delete" danger res={res} />, {
    size: "md",
    ...dialog,
  });
  if (!confirmed) return false;
  return underOptionalLoader(loaderText, async () => {
    try {
      const { deleted } = await tryDeleteWithCheck({ target, id, name, callDelete, callDeleteWithCascade });
      if (deleted) showToast(successText, { variant: "success" });
      return deleted;
    } catch (error) {
      showToast(readServiceError(error, "").message || fallbackText, { variant: "danger" });
      return false;
    }
  });
}
