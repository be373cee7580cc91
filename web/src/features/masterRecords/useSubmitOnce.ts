import { useState } from "react";
import type { ModalResolve } from "@/core/modals";

/**
 * The submit of a small form dialog: one send at a time, and the dialog closes only when
 * the send says so, so a refusal keeps what was typed.
 */
export function useSubmitOnce<T>(onSubmit: (values: T) => Promise<boolean>, res: ModalResolve<boolean>) {
  const [busy, setBusy] = useState(false);
  const submit = async (values: T) => {
    if (busy) return;
    setBusy(true);
    try {
      if (await onSubmit(values)) res(true);
    } finally {
      setBusy(false);
    }
  };
  return { busy, submit };
}
