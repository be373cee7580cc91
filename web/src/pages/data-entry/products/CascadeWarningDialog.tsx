import { useState } from "react";
import type { ModalResolve } from "@/core/modals";
import { Button } from "@/shared/kit";

/** "I understand the risk" before a head's HSN code / tax rate is handed down to its codes and enquiries. */
export function CascadeWarningDialog({ res }: { res: ModalResolve<boolean> }) {
  const [understood, setUnderstood] = useState(false);
  return (
    <div className="flex flex-col gap-4 p-6">
      <h2 className="text-xl font-semibold text-warning">Cascade Warning</h2>
      <p className="text-sm">
        Doing this will update all the enquiries and product codes which use this category with the new HSN code / Tax rate. This task cannot be
        undone.
      </p>
      <label className="flex items-center gap-2 text-sm font-medium">
        <input type="checkbox" className="size-4" checked={understood} onChange={(event) => setUnderstood(event.target.checked)} />I understand the
        risk
      </label>
      <div className="flex justify-end gap-3">
        <Button variant="secondary" onPress={() => res(false)}>
          Cancel
        </Button>
        <Button variant="danger" isDisabled={!understood} onPress={() => res(true)}>
          Confirm Update
        </Button>
      </div>
    </div>
  );
}
