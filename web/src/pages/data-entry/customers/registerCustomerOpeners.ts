import { createElement } from "react";
import { showModalImperative } from "@/core/modals";
import { registerRecordOpener } from "@/features/whereUsed";

/**
 * Where-used rows of customers open the customer dialog (lg), awaited and kept open on a backdrop
 * click; the dialog's code loads only when first used. Contact persons have no opener: their rows
 * copy the id, as for every record that cannot be opened.
 */
export function registerCustomerOpeners(): void {
  registerRecordOpener("Customer", async ({ id }) => {
    const { CustomerFormModal } = await import("./CustomerFormModal");
    await showModalImperative<boolean>((res) => createElement(CustomerFormModal, { target: { mode: "edit", id }, res }), {
      size: "lg",
      closeOnBackdropClick: false,
    });
  });
}
