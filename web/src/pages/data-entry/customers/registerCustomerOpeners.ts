import { createElement } from "react";
import { showModalImperative } from "@/core/modals";
import { registerRecordOpener } from "@/core/records";

/**
 * Where-used rows of customers open the customer dialog (lg unless the caller asks otherwise),
 * awaited and kept open on a backdrop click; the dialog's code loads only when first used.
 */
export function registerCustomerOpeners(): void {
  registerRecordOpener("Customer", async ({ id, size = "lg" }) => {
    const { CustomerFormModal } = await import("./CustomerFormModal");
    await showModalImperative<boolean>((res) => createElement(CustomerFormModal, { target: { mode: "edit", id }, res }), {
      size,
      closeOnBackdropClick: false,
    });
  });
}
