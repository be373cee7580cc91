import { useState } from "react";
import { globalLoader } from "@/core/loader";
import type { ModalResolve } from "@/core/modals";
import type { DataResult, ServiceFailure } from "@/core/service";
import { showToast } from "@/shared/kit";

export type PartyDialogSaveOptions<Errors extends object, Tab extends string> = {
  /** The form's errors; none lets it be sent. */
  validate: () => Errors;
  /** The tab holding a field, so a refused submit shows the tab of the first error. */
  tabOf: (field: keyof Errors) => Tab;
  firstTab: Tab;
  /** Loader title while the record is sent, e.g. "Saving customer...". */
  savingTitle: string;
  send: () => Promise<DataResult<unknown>>;
  /**
   * Takes over a refusal it knows, once the loader is gone: resolves with the message of
   * the save it then made, or null when nothing was saved. Undefined for any other refusal.
   */
  takeOverRefusal?: (failure: ServiceFailure) => Promise<string | null> | undefined;
  /** The dialog's answer: true once the record is saved. */
  res: ModalResolve<boolean>;
};

/**
 * The tabs, errors and submit of a customer or supplier dialog. A submit with errors
 * shows the first one's tab and sends nothing; a save toasts the service's message and
 * closes the dialog; a refusal is toasted and keeps the dialog and everything typed in it.
 */
export function usePartyDialogSave<Errors extends object, Tab extends string>(options: PartyDialogSaveOptions<Errors, Tab>) {
  const [errors, setErrors] = useState<Partial<Errors>>({});
  const [tab, setTab] = useState<Tab>(options.firstTab);
  const [saving, setSaving] = useState(false);

  const submit = async () => {
    const { validate, tabOf, savingTitle, send, takeOverRefusal, res } = options;
    const found = validate();
    setErrors(found);
    const first = Object.keys(found)[0] as keyof Errors | undefined;
    if (first) {
      setTab(tabOf(first));
      return;
    }
    const saved = (message: string) => {
      if (message) showToast(message, { variant: "success" });
      res(true);
    };
    setSaving(true);
    const token = globalLoader.show(savingTitle);
    try {
      const result = await send();
      if (result.ok) return saved(result.message);
      const takenOver = takeOverRefusal?.(result);
      if (takenOver) {
        globalLoader.hide(token);
        const message = await takenOver;
        if (message !== null) saved(message);
        return;
      }
      showToast(result.message, { variant: "danger" });
    } finally {
      globalLoader.hide(token);
      setSaving(false);
    }
  };

  return { errors, tab, setTab, saving, submit };
}
