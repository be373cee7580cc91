import { flag } from "../catalogueEntries";

const needsCart = ["procurement.viewCart"];
const needsPlacedEnquiries = ["procurement.viewAlreadyPlacedEnquiries"];
const needsPlacedOrders = ["procurement.viewAlreadyPlacedPurchaseOrders"];

export const procurementPermissions = {
  viewCart: flag(
    "View Procurement Cart",
    "Opens the request-for-quotation cart of lines waiting to be sent to suppliers. Cart permissions build on it.",
  ),
  addToCart: flag(
    "Add Items to Procurement Cart",
    "Allows adding enquiry and order lines to the procurement cart. Needs View Procurement Cart.",
    needsCart,
  ),
  sendEnquiryToSupplier: flag(
    "Send Enquiry to Supplier",
    "Allows releasing the cart to suppliers as a request for quotation, which mails them a link to quote. Needs Add Items to Procurement Cart.",
    ["procurement.addToCart"],
  ),
  vendorEnquiryFollowUp: flag(
    "Send Vendor Enquiry Follow-Up",
    "Allows sending follow-up mails to suppliers who have not yet quoted. Needs Send Enquiry to Supplier.",
    ["procurement.sendEnquiryToSupplier"],
  ),
  viewAlreadyPlacedEnquiries: flag(
    "View Already Placed Enquiries",
    "Allows viewing the list of enquiries that have already been sent to suppliers and the pages under it. Close Enquiry and Cancel Sourcing Event build on it.",
  ),
  viewMailHistoryOfEnquiries: flag(
    "View Mail History of Enquiries",
    "Shows the mails sent to suppliers for each request for quotation. Needs View Procurement Cart.",
    needsCart,
  ),
  fillQuotationOnBehalfOfVendor: flag(
    "Fill Quotation on Behalf of Vendor",
    "Allows entering a supplier's quotation received by mail or phone. Needs View Procurement Cart.",
    needsCart,
  ),
  closeEnquiry: flag(
    "Close Enquiry",
    "Allows closing a sourcing event so suppliers can no longer quote. Needs View Already Placed Enquiries.",
    needsPlacedEnquiries,
  ),
  reopenEnquiry: flag("Reopen Closed Enquiry", "Allows reopening a closed sourcing event. Needs Close Enquiry.", ["procurement.closeEnquiry"]),
  cancelEnquiry: flag(
    "Cancel Sourcing Event",
    "Allows cancelling a sourcing event and withdrawing its invitations to suppliers. Needs View Already Placed Enquiries.",
    needsPlacedEnquiries,
  ),
  viewAlreadyPlacedPurchaseOrders: flag(
    "View Already Placed Purchase Orders",
    "Allows viewing the list of purchase orders that have already been placed.",
  ),
  createPurchaseOrder: flag(
    "Create Purchase Order",
    "Allows writing purchase orders, directly or from a supplier's quotation. Needs View Already Placed Purchase Orders.",
    needsPlacedOrders,
  ),
  editPurchaseOrder: flag("Edit Purchase Order", "Allows changing purchase orders that have not been sent yet. Needs Create Purchase Order.", [
    "procurement.createPurchaseOrder",
  ]),
  reviseSentPurchaseOrder: flag(
    "Revise Sent Purchase Order",
    "Allows changing a purchase order after it was sent to the supplier, which makes a new revision. Needs Edit Purchase Order.",
    ["procurement.editPurchaseOrder"],
  ),
  deletePurchaseOrder: flag(
    "Delete Purchase Order",
    "Allows deleting purchase orders that have no arrivals. Needs View Already Placed Purchase Orders.",
    needsPlacedOrders,
  ),
  copyPurchaseOrder: flag(
    "Copy Purchase Order",
    "Allows starting a new purchase order as a copy of an existing one. Needs View Already Placed Purchase Orders and Create Purchase Order.",
    ["procurement.viewAlreadyPlacedPurchaseOrders", "procurement.createPurchaseOrder"],
  ),
  sendPurchaseOrderToSupplier: flag(
    "Send Purchase Order to Supplier",
    "Allows mailing a purchase order to the supplier from the firm's mail accounts. Needs View Already Placed Purchase Orders.",
    needsPlacedOrders,
  ),
  allowPurchaseOrderFollowUp: flag(
    "Send Purchase Order Follow-Up",
    "Allows sending follow-up mails to suppliers on purchase orders already sent. Needs View Already Placed Purchase Orders.",
    needsPlacedOrders,
  ),
  viewUniversalNotes: flag(
    "View Universal Notes on PO",
    "Shows the universal note (text and files) of a purchase order. Needs View Already Placed Purchase Orders.",
    needsPlacedOrders,
  ),
  editUniversalNotes: flag(
    "Edit Universal Notes on PO",
    "Allows writing the universal note of a purchase order and adding or removing its files. Needs View Universal Notes on PO.",
    ["procurement.viewUniversalNotes"],
  ),
  viewProductAnalytics: flag(
    "View Product Analytics",
    "Shows a product's purchase history, prices and stock while writing a purchase order. Needs View Already Placed Purchase Orders and Create Purchase Order.",
    ["procurement.viewAlreadyPlacedPurchaseOrders", "procurement.createPurchaseOrder"],
  ),
} as const;
