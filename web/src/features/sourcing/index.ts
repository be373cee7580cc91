export {
  eventStatusDisplay,
  invitationStatusDisplay,
  mailQueueStatusDisplay,
  eventStatusOf,
  invitationStatusOf,
  mailQueueStatusOf,
  type StatusDisplay,
} from "./sourcingStatus";
export { lifecycleActionDisplay, lifecycleActionOf, type LifecycleActionDisplay } from "./lifecycleActionDisplay";
export { StatusChip, type ChipColor, type StatusChipProps } from "@/shared/kit/StatusChip";
export {
  eventActions,
  vendorActions,
  isPortalQuotation,
  canGeneratePurchaseOrder,
  offersReopenHistory,
  type VendorState,
  type ActionOffer,
} from "./sourcingActionRules";
export { netRate, lineTotal, formatQuotationAmount } from "./quotationMath";
export { LifecycleHistoryModal, openLifecycleHistory, formatLifecycleTime, type LifecycleHistoryModalProps } from "./LifecycleHistoryModal";
export { CartSupplierTable, type CartSupplierTableProps } from "./CartSupplierTable";
export { CPPickerModal, pickSupplierContacts, type CPPickerModalProps } from "./CPPickerModal";
export { searchCartSuppliers, fetchSupplierContacts, contactName, type SupplierContact } from "./cartRequests";
export { recipientKey, tickedSuppliers, withoutSupplier, withRecipients, type CartRecipient, type RecipientMap } from "./cartRecipients";
export { toggleSupplierTick, QUICK_PICK_CONTACTS, type TickDependencies } from "./tickSupplier";
export { registerSourcingOpeners } from "./registerSourcingOpeners";
export { SupplierManageRecipientsModal, type SupplierManageRecipientsModalProps } from "./SupplierManageRecipientsModal";
export type { CartLine, CartSupplier, CartView } from "./rfqCart";
export { EditRfqModal, withPickedLabels, recipientSummary, type EditRfqModalProps } from "./EditRfqModal";
export { closingDateError, fromLocalInput, toLocalInput } from "./closingDate";
export { ClosingDateInput, type ClosingDateInputProps } from "./ClosingDateInput";
export { useClosingDateField } from "./useClosingDateField";
