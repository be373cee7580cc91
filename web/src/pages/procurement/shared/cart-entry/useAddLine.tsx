import { useState } from "react";
import { useModal } from "@/core/modals";
import { ConfirmDialog, showToast } from "@/shared/kit";
import { postCartLine } from "./cartEntryRequests";
import { addedText, addLineBody, cartLineProblem, type LineOrigin } from "./cartLineRules";
import type { CartLine } from "./useCartLine";

/** The walk a line belongs to: where it came from, and the step to the next line (or the cart). */
export type LineWalk = { origin: LineOrigin; next: () => void };

const danger = (message: string) => showToast(message, { variant: "danger" });

/**
 * "Add": checks the line, asks to skip a walked line that has no recipient, sends it, and then
 * moves to the next line of the walk or, for a free line, starts over.
 */
export function useAddLine(line: CartLine, walk?: LineWalk) {
  const { showModal } = useModal();
  const [busy, setBusy] = useState(false);

  const askToSkip = async () =>
    (await showModal<boolean>(
      (res) => (
        <ConfirmDialog
          title="Skip product?"
          description="No suppliers selected for this product. Skip it and continue to the next?"
          cancelLabel="Go back"
          confirmLabel="Skip this product"
          res={res}
        />
      ),
      { size: "sm", closeOnBackdropClick: false },
    )) === true;

  const add = async () => {
    const problem = cartLineProblem(line.values);
    if (problem) return danger(problem);
    const count = Object.keys(line.recipients).length;
    if (count === 0) {
      if (!walk) return danger("Tick at least one supplier");
      if (await askToSkip()) walk.next();
      return;
    }
    setBusy(true);
    const result = await postCartLine(addLineBody(line.values, line.descriptionHtml(), walk?.origin ?? {}, line.recipients));
    setBusy(false);
    if (!result.ok) return danger(result.message);
    showToast(addedText(count), { variant: "success" });
    if (walk) walk.next();
    else line.reset();
  };

  return { busy, add: () => void add() };
}
