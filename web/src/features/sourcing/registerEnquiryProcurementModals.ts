import { onDemand } from "@/features/sales/onDemandModal";
import { registerSourcingModal } from "@/features/sales/sourcingModalRegistry";

/** The read-only procurement views the sales pages open by name, their code loaded when first opened. */
export function registerEnquiryProcurementModals(): () => void {
  const undo = [
    registerSourcingModal(
      "SupplierComparisonModal",
      onDemand(async () => (await import("./SupplierComparisonModal")).SupplierComparisonModal),
    ),
    registerSourcingModal(
      "LinkedPurchaseOrdersModal",
      onDemand(async () => (await import("./LinkedPurchaseOrdersModal")).LinkedPurchaseOrdersModal),
    ),
  ];
  return () => undo.forEach((unregister) => unregister());
}
