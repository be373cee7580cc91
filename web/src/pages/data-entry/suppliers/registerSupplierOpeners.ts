import { createElement } from "react";
import { showModalImperative } from "@/core/modals";
import { registerRecordOpener } from "@/core/records";

/**
 * Where-used rows of suppliers open the supplier dialog (lg), awaited and kept open on a backdrop
 * click; the dialog's code loads only when first used. Supplier contact persons have no opener:
 * their rows copy the id, as for every record that cannot be opened.
 */
export function registerSupplierOpeners(): void {
  registerRecordOpener("Supplier", async ({ id }) => {
    const { SupplierFormModal } = await import("./SupplierFormModal");
    await showModalImperative<boolean>((res) => createElement(SupplierFormModal, { target: { mode: "edit", id }, res }), {
      size: "lg",
      closeOnBackdropClick: false,
    });
  });
}
