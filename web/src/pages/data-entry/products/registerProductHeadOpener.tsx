import { showModalImperative } from "@/core/modals";
import { registerRecordOpener } from "@/core/records";

/** Where-used rows of type `ProductHead` open the head's edit form (lg unless the caller asks otherwise). The form loads with the page's chunk. */
export function registerProductHeadOpener(): () => void {
  return registerRecordOpener("ProductHead", async ({ id, size = "lg" }) => {
    const { ProductHeadForm } = await import("./ProductHeadForm");
    await showModalImperative<boolean>((res) => <ProductHeadForm _id={id} res={res} />, { size, closeOnBackdropClick: false });
  });
}
