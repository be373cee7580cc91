import { Button } from "@heroui/react";
import type { ModalResolve } from "./modalTypes";

/** Asks before a form the user has entered data into is closed by a key; resolves true to discard. */
export function DiscardChangesDialog({ res }: { res: ModalResolve<boolean> }) {
  return (
    <div className="flex flex-col gap-4 p-6 text-center">
      <h2 className="text-lg font-semibold">Discard changes?</h2>
      <p className="text-sm text-muted">What you entered in this form will be lost.</p>
      <div className="flex justify-center gap-2">
        <Button variant="secondary" onPress={() => res(false)}>
          Keep editing
        </Button>
        <Button variant="danger" onPress={() => res(true)}>
          Discard
        </Button>
      </div>
    </div>
  );
}
