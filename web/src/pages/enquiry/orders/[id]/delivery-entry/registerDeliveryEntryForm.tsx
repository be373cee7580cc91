import { lazy, Suspense } from "react";
import { CenteredLoader } from "@/shared/kit";
import { registerSourcingModal, type SourcingModalProps } from "@/shared/sales/sourcingModalRegistry";
import type { ModalResolve } from "@/core/modals";

const DeliveryEntryForm = lazy(() => import("./DeliveryEntryForm").then((module) => ({ default: module.DeliveryEntryForm })));

/** The form, its code loaded when it first opens. */
function DeliveryEntryFormOnDemand(props: SourcingModalProps["DeliveryEntryForm"] & { res: ModalResolve }) {
  return (
    <Suspense fallback={<CenteredLoader />}>
      <DeliveryEntryForm {...props} />
    </Suspense>
  );
}

/** Lets the order page open the delivery and return entry form by name. */
export const registerDeliveryEntryForm = () => registerSourcingModal("DeliveryEntryForm", DeliveryEntryFormOnDemand);
