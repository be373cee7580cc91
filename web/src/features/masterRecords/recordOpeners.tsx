import { showModalImperative } from "@/core/modals";
import { registerRecordOpener } from "@/core/records";

/** Where-used rows of makes open the makes manager (xl), units the unit manager (lg); each loads when first asked for. */
export function registerMasterRecordOpeners(): () => void {
  const unregisterMake = registerRecordOpener("Make", async () => {
    const { Manufacturers } = await import("./makes/Manufacturers");
    await showModalImperative<void>((resolve) => <Manufacturers onClose={() => resolve()} />, { size: "xl", closeOnBackdropClick: false });
  });
  const unregisterUnit = registerRecordOpener("ProductUnit", async () => {
    const { UnitManagementModal } = await import("./units/UnitManagementModal");
    await showModalImperative<void>((resolve) => <UnitManagementModal onClose={() => resolve()} />, { size: "lg", closeOnBackdropClick: false });
  });
  return () => {
    unregisterMake();
    unregisterUnit();
  };
}
