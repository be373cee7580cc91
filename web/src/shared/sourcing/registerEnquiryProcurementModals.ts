import { registerSourcingModal } from "../sales/sourcingModalRegistry";
import { LinkedPurchaseOrdersModal } from "./LinkedPurchaseOrdersModal";
import { SupplierComparisonModal } from "./SupplierComparisonModal";

/** The read-only procurement views the sales pages open by name. */
export function registerEnquiryProcurementModals(): () => void {
  const undo = [registerSourcingModal("SupplierComparisonModal", SupplierComparisonModal), registerSourcingModal("LinkedPurchaseOrdersModal", LinkedPurchaseOrdersModal)];
  return () => undo.forEach((unregister) => unregister());
}
