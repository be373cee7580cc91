import { lazy, Suspense, type ComponentType } from "react";
import { CenteredLoader } from "@/shared/kit";
import { registerSourcingModal } from "@/shared/sales/sourcingModalRegistry";

/** A modal whose code loads the first time it opens. */
function onDemand<P extends object>(load: () => Promise<ComponentType<P>>): ComponentType<P> {
  const Modal = lazy(async () => ({ default: await load() })) as unknown as ComponentType<P>;
  return function OnDemandModal(props: P) {
    return (
      <Suspense fallback={<CenteredLoader />}>
        <Modal {...props} />
      </Suspense>
    );
  };
}

/** Puts the sales order's document, note and delivery-history modals where the order page opens them by name. */
export function registerOrderDocumentModals(): void {
  registerSourcingModal("QuotationAttachmentsModal", onDemand(async () => (await import("./QuotationAttachmentsModal")).QuotationAttachmentsModal));
  registerSourcingModal("AdditionalAttachmentsModal", onDemand(async () => (await import("./AdditionalAttachmentsModal")).AdditionalAttachmentsModal));
  registerSourcingModal("OrderNotesModal", onDemand(async () => (await import("./OrderNotesModal")).OrderNotesModal));
  registerSourcingModal("DeliveryHistoryModal", onDemand(async () => (await import("./DeliveryHistoryModal")).DeliveryHistoryModal));
  registerSourcingModal("AttachChallanModal", onDemand(async () => (await import("./AttachChallanModal")).AttachChallanModal));
}
