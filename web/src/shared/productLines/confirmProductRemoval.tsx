import type { ModalStackApi } from "@/core/modals";
import { ConfirmDialog } from "@/shared/kit";

/** Asks before a product line is removed; true when the user confirmed. */
export async function confirmProductRemoval(showModal: ModalStackApi["showModal"]): Promise<boolean> {
  const confirmed = await showModal<boolean>(
    (resolve) => (
      <ConfirmDialog title="Confirm Removal" description="Are you sure you want to remove this product?" confirmLabel="Remove" danger res={resolve} />
    ),
    { size: "sm" },
  );
  return confirmed === true;
}
