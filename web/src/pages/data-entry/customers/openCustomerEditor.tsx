import { showModalImperative } from "@/core/modals";
import { CustomerFormModal } from "./CustomerFormModal";
import type { CustomerEditorTarget } from "./useCustomerEditor";

/** Shows the customer dialog (size 2xl, kept open on a backdrop click); true once saved. */
export async function openCustomerEditor(target: CustomerEditorTarget): Promise<boolean> {
  const saved = await showModalImperative<boolean>((res) => <CustomerFormModal target={target} res={res} />, {
    size: "2xl",
    closeOnBackdropClick: false,
  });
  return saved === true;
}
