import { onDemand } from "@/features/sales/onDemandModal";
import { registerSourcingModal } from "@/features/sales/sourcingModalRegistry";

/** Puts the sales order's document, note and delivery-history modals where the order page opens them by name. */
export function registerOrderDocumentModals(): void {
  registerSourcingModal(
    "QuotationAttachmentsModal",
    onDemand(async () => (await import("./QuotationAttachmentsModal")).QuotationAttachmentsModal),
  );
  registerSourcingModal(
    "AdditionalAttachmentsModal",
    onDemand(async () => (await import("./AdditionalAttachmentsModal")).AdditionalAttachmentsModal),
  );
  registerSourcingModal(
    "OrderNotesModal",
    onDemand(async () => (await import("./OrderNotesModal")).OrderNotesModal),
  );
  registerSourcingModal(
    "DeliveryHistoryModal",
    onDemand(async () => (await import("./DeliveryHistoryModal")).DeliveryHistoryModal),
  );
  registerSourcingModal(
    "AttachChallanModal",
    onDemand(async () => (await import("./AttachChallanModal")).AttachChallanModal),
  );
}
