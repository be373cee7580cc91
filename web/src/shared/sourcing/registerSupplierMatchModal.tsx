import { lazy, Suspense } from "react";
import { CenteredLoader, type ModalResolve } from "@/core/modals";
import { registerSourcingModal, type SourcingModalProps } from "../sales/sourcingModalRegistry";

const GeneratePoSupplierMatchModal = lazy(() =>
  import("./GeneratePoSupplierMatchModal").then((module) => ({ default: module.GeneratePoSupplierMatchModal })),
);

/** The supplier match, its code loaded when it first opens. */
function SupplierMatchOnDemand(props: SourcingModalProps["GeneratePoSupplierMatchModal"] & { res: ModalResolve }) {
  return (
    <Suspense fallback={<CenteredLoader />}>
      <GeneratePoSupplierMatchModal {...props} />
    </Suspense>
  );
}

/** Lets the sales enquiry and order pages open the supplier match by name. */
export const registerSupplierMatchModal = () => registerSourcingModal("GeneratePoSupplierMatchModal", SupplierMatchOnDemand);
