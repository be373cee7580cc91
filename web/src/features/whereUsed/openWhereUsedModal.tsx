import { waitForModalBridge } from "./modalBridge";
import { WhereUsedModal, type WhereUsedModalProps } from "./WhereUsedModal";

export type OpenWhereUsedOptions = Omit<WhereUsedModalProps, "close">;

/** Opens the where-used breakdown (size xl, not closed by a backdrop click) and settles when it closes. */
export async function openWhereUsedModal(options: OpenWhereUsedOptions): Promise<void> {
  const open = await waitForModalBridge();
  if (!open) {
    console.error(
      "[WhereUsedModal] No <WhereUsedModalBridge /> mounted under <GlobalModalProvider>. Mount one (e.g. in layout) to enable imperative usage. Falling back to a no-op.",
    );
    return;
  }
  await open<void>((resolve) => <WhereUsedModal {...options} close={() => resolve()} />, { size: "xl", closeOnBackdropClick: false });
}

