import type { ModalResolve } from "@/core/modals";
import { onDemand } from "@/features/sales/onDemandModal";
import { registerSourcingModal, type SourcingModalProps } from "@/features/sales/sourcingModalRegistry";

type SupplierMatchProps = SourcingModalProps["GeneratePoSupplierMatchModal"] & { res: ModalResolve };

/** Lets the sales enquiry and order pages open the supplier match by name, its code loaded when it first opens. */
export const registerSupplierMatchModal = () =>
  registerSourcingModal(
    "GeneratePoSupplierMatchModal",
    onDemand<SupplierMatchProps>(async () => (await import("./GeneratePoSupplierMatchModal")).GeneratePoSupplierMatchModal),
  );
