import { showModalImperative } from "@/core/modals";
import { registerRecordOpener } from "@/features/whereUsed";

/** Shows the manufacturers dialog; the module loads only when first asked for. */
async function openManufacturers(): Promise<void> {
  const { Manufacturers } = await import("./makes/Manufacturers");
  await showModalImperative<void>((resolve) => <Manufacturers onClose={() => resolve()} />, { size: "xl" });
}

/** Where-used rows of makes open the "Manage Manufacturers" dialog. */
export function registerMasterRecordOpeners(): () => void {
  return registerRecordOpener("Make", () => {
    void openManufacturers();
  });
}
