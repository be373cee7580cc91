import { showModalImperative } from "@/core/modals";
import { SupplierFormModal } from "./SupplierFormModal";
import type { SupplierEditorTarget } from "./useSupplierEditor";

/** Shows the supplier dialog (full cover, kept open on a backdrop click); true once saved. */
export async function openSupplierEditor(target: SupplierEditorTarget): Promise<boolean> {
  const saved = await showModalImperative<boolean>((res) => <SupplierFormModal target={target} res={res} />, {
    size: "cover",
    closeOnBackdropClick: false,
  });
  return saved === true;
}
