import { flag } from "../catalogueEntries";

const needsView = ["enquiry.view"];

export const enquiryPermissions = {
  view: flag("View Enquiry Bank", "Opens the Enquiry Bank and the details of every enquiry. Every other enquiry permission builds on it."),
  viewUniversalNotes: flag(
    "View Universal Notes",
    "Shows the universal note (text and files) kept on an enquiry. Needs Enquiry Bank access.",
    needsView,
  ),
  editUniversalNotes: flag(
    "Edit Universal Notes",
    "Allows writing the universal note of an enquiry and adding or removing its files. Needs View Universal Notes.",
    ["enquiry.viewUniversalNotes"],
  ),
  viewPriceRecivedBySupplier: flag(
    "View Supplier Quoted Price",
    "Shows the prices suppliers quoted for enquiry lines, so the user sees the firm's buying price and margin. Grant it with care. Needs Enquiry Bank access.",
    needsView,
  ),
  viewCommisionsList: flag(
    "View Commissions List",
    "Shows the associated party expenses (commissions) recorded on enquiries. Needs Enquiry Bank access.",
    needsView,
  ),
  editCommisionsList: flag(
    "Edit Commissions",
    "Allows adding, changing and removing commission entries of an enquiry. Needs View Commissions List.",
    ["enquiry.viewCommisionsList"],
  ),
  add: flag("Add Enquiry", "Allows recording a new customer enquiry with its products and charges. Needs Enquiry Bank access.", needsView),
  copy: flag("Copy Enquiry", "Allows starting a new enquiry as a copy of an existing one. Needs Enquiry Bank access and Add Enquiry.", [
    "enquiry.view",
    "enquiry.add",
  ]),
  edit: flag(
    "Edit Enquiry",
    "Allows changing an enquiry and revising it before the customer's purchase order arrives. Every save is kept in the edit history. Needs Enquiry Bank access.",
    needsView,
  ),
  editAlreadyOrderArrived: flag(
    "Edit After PO Arrived",
    "Allows editing an enquiry even after the customer's purchase order has arrived, which changes figures the order was based on. Needs Edit Enquiry.",
    ["enquiry.edit"],
  ),
  createOffer: flag(
    "Preview Offer / Quotation",
    "Allows opening the quotation of an enquiry and previewing its PDF. Needs Enquiry Bank access.",
    needsView,
  ),
  viewOlderPriceWindow: flag(
    "View Older Price History",
    "Shows the prices at which a product was quoted and sold before, while preparing an offer. Needs Preview Offer.",
    ["enquiry.createOffer"],
  ),
  viewStockWindow: flag("View Stock During Offer", "Shows the stock on hand of each product while preparing an offer. Needs Preview Offer.", [
    "enquiry.createOffer",
  ]),
  queueOffer: flag(
    "Queue Offer for Sending",
    "Allows putting a prepared quotation in the queue for sending, so that someone with send rights can mail it. Needs Preview Offer.",
    ["enquiry.createOffer"],
  ),
  sendOffer: flag("Send Offer Email", "Allows mailing a quotation to the customer from the firm's mail accounts. Needs Queue Offer for Sending.", [
    "enquiry.queueOffer",
  ]),
  sendFollowUp: flag("Send Customer Follow-up", "Allows sending follow-up mails on quotations already sent to customers. Needs Send Offer Email.", [
    "enquiry.sendOffer",
  ]),
  addAttachMentsToSendWithOffer: flag(
    "Attach Files to Offer Email",
    "Allows attaching extra files to a quotation mail besides the quotation PDF. Needs Enquiry Bank access.",
    needsView,
  ),
  convertToSalesOrder: flag(
    "Convert Enquiry to Sales Order",
    "Allows turning an enquiry whose customer order has arrived into a sales order. Needs Enquiry Bank access.",
    needsView,
  ),
  markLost: flag(
    "Mark Enquiry as Lost",
    "Allows marking a submitted enquiry as lost — meaning the customer did not place an order. Only applies to enquiries whose current status is 'submitted'. Admins can always mark lost regardless of this flag.",
    needsView,
  ),
  delete: flag(
    "Delete Enquiry",
    "Allows deleting an enquiry that nothing else refers to. The deletion cannot be undone. Needs Enquiry Bank access.",
    needsView,
  ),
} as const;
