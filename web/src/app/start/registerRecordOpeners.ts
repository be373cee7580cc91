import { registerSourcingOpeners } from "@/features/sourcing/registerSourcingOpeners";
import { registerMasterRecordOpeners } from "@/features/masterRecords/recordOpeners";
import { registerContactPersonOpener } from "@/features/contactPerson/registerContactPersonOpener";
import { registerDraftsOpener } from "@/features/sales/registerDraftsOpener";
import { registerCustomerOpeners } from "@/pages/data-entry/customers/registerCustomerOpeners";
import { registerSupplierOpeners } from "@/pages/data-entry/suppliers/registerSupplierOpeners";
import { registerProductHeadOpener } from "@/pages/data-entry/products/registerProductHeadOpener";
import { registerProductCodeOpener } from "@/pages/data-entry/products/product-code/registerProductCodeOpener";
import { registerEnquiryQuickViewOpener } from "@/pages/enquiry/view/registerEnquiryQuickView";
import { registerDeliveryEntryForm } from "@/pages/enquiry/orders/[id]/delivery-entry/registerDeliveryEntryForm";
import { registerOrderDocumentModals } from "@/pages/enquiry/orders/[id]/documents/registerOrderDocumentModals";
import { registerEnquiryProcurementModals } from "@/features/sourcing/registerEnquiryProcurementModals";
import { registerSupplierMatchModal } from "@/features/sourcing/registerSupplierMatchModal";
import { registerEditHistoryModals } from "@/features/sourcing/registerEditHistoryModals";
import { registerSendHistoryModal } from "@/pages/enquiry/follow-up/registerSendHistoryModal";
import { registerProductStockAnalyticsModal } from "@/features/purchaseOrders/registerProductStockAnalyticsModal";
import { openPoFile } from "@/pages/enquiry/shared/analytics/openPoFile";

/**
 * The openers of other subsystems' records, used by where-used rows and record links of signed-in
 * pages, and the page modals that pages of a group open without importing each other.
 */
export function registerRecordOpeners(): void {
  registerSourcingOpeners();
  registerMasterRecordOpeners();
  registerCustomerOpeners();
  registerSupplierOpeners();
  registerProductHeadOpener();
  registerProductCodeOpener();
  registerContactPersonOpener();
  registerDraftsOpener();
  registerEnquiryQuickViewOpener();
  registerDeliveryEntryForm();
  registerOrderDocumentModals();
  registerEnquiryProcurementModals();
  registerSupplierMatchModal();
  registerEditHistoryModals();
  registerSendHistoryModal();
  registerProductStockAnalyticsModal(openPoFile);
}
