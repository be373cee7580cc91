import { showModalImperative, type ModalSize } from "@/core/modals";
import { AttachmentsModal, type AttachmentsModalProps } from "./AttachmentsModal";

export type OpenAttachmentsModalProps = Omit<AttachmentsModalProps, "onClose"> & {
  /** Called after the modal has closed. */
  onClose?: () => void;
  /** Default "xl". */
  size?: ModalSize;
};

/** Shows the documents of a record through the modal stack; settles when it closes. */
export async function openAttachmentsModal({ size = "xl", onClose, ...props }: OpenAttachmentsModalProps): Promise<void> {
  await showModalImperative<void>((resolve) => <AttachmentsModal {...props} onClose={() => resolve()} />, {
    size,
    closeOnBackdropClick: false,
  });
  onClose?.();
}
