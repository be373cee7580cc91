import { showModalImperative } from "@/core/modals";
import { WhereUsedModal, type WhereUsedModalProps } from "./WhereUsedModal";

export type OpenWhereUsedOptions = Omit<WhereUsedModalProps, "close">;

/** Opens the where-used breakdown (size xl, not closed by a backdrop click) and settles when it closes. */
export async function openWhereUsedModal(options: OpenWhereUsedOptions): Promise<void> {
  await showModalImperative<void>((resolve) => <WhereUsedModal {...options} close={() => resolve()} />, { size: "xl", closeOnBackdropClick: false });
}
