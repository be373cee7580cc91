/*
 * What surrounds an enquiry's lines: its mail attachments, the customer's purchase order,
 * the additional charges, the associated party expense, the universal notes and the amounts.
 * The details page opens each modal in the modal stack and reloads when it closes.
 */

export { EnquiryAttachmentsModal, type EnquiryAttachmentsModalProps } from "./EnquiryAttachmentsModal";
export { AttachCustomerPoModal, type AttachCustomerPoModalProps } from "./AttachCustomerPoModal";
export { EnquiryAdditionalChargesModal, type EnquiryAdditionalChargesModalProps } from "./EnquiryAdditionalChargesModal";
export { AssociatedPartyExpenseModal, type AssociatedPartyExpenseModalProps } from "./AssociatedPartyExpenseModal";
export { EnquiryNotesModal, type EnquiryNotesModalProps } from "./EnquiryNotesModal";
export { EnquiryAmountsCard, type EnquiryAmountsCardProps } from "./EnquiryAmountsCard";
