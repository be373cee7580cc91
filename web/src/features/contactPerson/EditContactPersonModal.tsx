import type { ModalResolve } from "@/core/modals";
import { ContactPersonEditor } from "./ContactPersonEditor";

export type EditContactPersonModalProps = {
  _id: string;
  defaultData?: Record<string, unknown>;
  /** Resolves the modal: true after a successful update. */
  res: ModalResolve<boolean>;
};

/** The "Edit Contact Person" modal of a customer's contact person. */
export function EditContactPersonModal({ _id, defaultData, res }: EditContactPersonModalProps) {
  return <ContactPersonEditor kind="customer" target={{ mode: "edit", id: _id, record: defaultData }} res={res} />;
}
