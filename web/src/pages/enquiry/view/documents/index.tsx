/*
 * What surrounds an enquiry's lines: its mail attachments, the customer's purchase order,
 * the additional charges, the associated party expense, the universal notes and the amounts.
 * The details page opens each modal in the modal stack and reloads when it closes.
 */

export type EnquiryNotesModalProps = { enquiryId: string; onClose: () => void };

const notBuilt = () => <p className="p-4 text-sm text-muted">This page is not available in this version yet.</p>;

export const EnquiryNotesModal = (_props: EnquiryNotesModalProps) => notBuilt();

export { EnquiryAdditionalChargesModal, type EnquiryAdditionalChargesModalProps } from "./EnquiryAdditionalChargesModal";
export { EnquiryAmountsCard, type EnquiryAmountsCardProps } from "./EnquiryAmountsCard";
export { EnquiryAttachmentsModal, type EnquiryAttachmentsModalProps } from "./EnquiryAttachmentsModal";
export { AttachCustomerPoModal, type AttachCustomerPoModalProps } from "./AttachCustomerPoModal";
export { AssociatedPartyExpenseModal, type AssociatedPartyExpenseModalProps } from "./AssociatedPartyExpenseModal";
