import { flag } from "../catalogueEntries";

const needsPending = ["delivery.seePendingDeliveries"];
const needsHistory = ["delivery.seeDeliveryHistory"];
const needsSamples = ["delivery.seeSampleDeliveries"];
const needsNotes = ["delivery.seeDeliveryChallans"];

export const deliveryPermissions = {
  seePendingDeliveries: flag(
    "View Pending Deliveries",
    "Shows sales order lines still waiting to be delivered. Delivery slip permissions build on it.",
  ),
  generateDeliverStockRequest: flag(
    "Create Delivery Slip",
    "Allows raising a delivery slip against a sales order; stock leaves only when the slip is approved. Needs View Pending Deliveries.",
    needsPending,
  ),
  approveDeliverStockRequest: flag(
    "Approve Delivery Slip",
    "Allows approving or rejecting delivery slips, which takes the goods out of stock. Needs View Pending Deliveries.",
    needsPending,
  ),
  sendReciptToCustomer: flag(
    "Send Delivery Receipt to Customer",
    "Allows mailing the receipt of an approved delivery to the customer. Needs Approve Delivery Slip.",
    ["delivery.approveDeliverStockRequest"],
  ),
  seeDeliveryHistory: flag("View Delivery History", "Shows past deliveries and returns of sales orders. Return permissions build on it."),
  generateReturnStockRequest: flag(
    "Create Return Request",
    "Allows recording goods a customer sends back; stock returns only when the request is approved. Needs View Delivery History.",
    needsHistory,
  ),
  approveReturnStockRequest: flag(
    "Approve Return Request",
    "Allows approving or rejecting customer returns, which brings the goods back into stock. Needs View Delivery History.",
    needsHistory,
  ),
  deleteRejectedDeliverySlips: flag(
    "Delete Rejected Slips",
    "Allows deleting delivery and return slips that were rejected. Needs View Delivery History.",
    needsHistory,
  ),
  deleteApprovedDelivery: flag(
    "Delete Approved Delivery",
    "Allows deleting a delivery that was already approved, which puts its goods back into stock. Needs Approve Delivery Slip.",
    ["delivery.approveDeliverStockRequest"],
  ),
  allowBackDateDelivery: flag("Back-date Delivery", "Allows giving a delivery slip a date in the past. Needs Create Delivery Slip.", [
    "delivery.generateDeliverStockRequest",
  ]),
  seeSampleDeliveries: flag("View Sample Deliveries", "Shows samples given to customers and their returns. Sample permissions build on it."),
  createSampleDelivery: flag(
    "Create Sample Delivery",
    "Allows recording samples given out; stock leaves when the sample delivery is approved. Needs View Sample Deliveries.",
    needsSamples,
  ),
  approveSampleDelivery: flag(
    "Approve Sample Delivery",
    "Allows approving or rejecting sample deliveries. Needs View Sample Deliveries.",
    needsSamples,
  ),
  createSampleReturn: flag("Create Sample Return", "Allows recording samples that came back. Needs View Sample Deliveries.", needsSamples),
  approveSampleReturn: flag(
    "Approve Sample Return",
    "Allows approving sample returns, which brings the samples back into stock. Needs View Sample Deliveries.",
    needsSamples,
  ),
  deleteSampleDelivery: flag("Delete Sample Delivery", "Allows deleting sample deliveries. Needs Approve Sample Delivery.", [
    "delivery.approveSampleDelivery",
  ]),
  allowBackDateSampleDelivery: flag(
    "Back-date Sample Delivery",
    "Allows giving a sample delivery a date in the past. Needs Create Sample Delivery.",
    ["delivery.createSampleDelivery"],
  ),
  seeDeliveryChallans: flag("View Delivery Notes", "Shows delivery notes and their status. Delivery note permissions build on it."),
  createDeliveryChallan: flag("Create Delivery Note", "Allows creating delivery notes. Needs View Delivery Notes.", needsNotes),
  editDeliveryChallan: flag(
    "Edit Delivery Note",
    "Allows editing a delivery note while it is still pending (products, date, manual delivery note number). Once the delivery proof is uploaded or the delivery note is approved, it can no longer be edited.",
    needsNotes,
  ),
  uploadChallanDelivery: flag(
    "Upload Delivery Proof",
    "Allows uploading (or removing) the delivery proof of a delivery note — the whole delivery note is delivered at once. Uploading proof moves it to Delivered; removing the last file reverts it to Pending.",
    needsNotes,
  ),
  approveDeliveryChallan: flag(
    "Approve Delivery Note",
    "Allows approving delivery notes, which takes their goods out of stock. Needs View Delivery Notes.",
    needsNotes,
  ),
  attachChallanToOrder: flag(
    "Attach Delivery Note to Order",
    "Allows linking a delivery note to a sales order so its goods count as delivered on the order. Needs View Delivery Notes.",
    needsNotes,
  ),
  approveChallanOrderLink: flag(
    "Approve Delivery Note-Order Link",
    "Allows approving the link between a delivery note and a sales order. Needs View Delivery Notes.",
    needsNotes,
  ),
  detachChallanFromOrder: flag(
    "Detach Delivery Note from Order",
    "Allows removing the link between a delivery note and a sales order. Needs View Delivery Notes.",
    needsNotes,
  ),
  deletePendingChallan: flag(
    "Delete Pending Delivery Note",
    "Allows deleting delivery notes that are still pending. Needs View Delivery Notes.",
    needsNotes,
  ),
  deleteApprovedChallan: flag(
    "Delete Approved Delivery Note",
    "Allows deleting approved delivery notes, which puts their goods back into stock. Needs Approve Delivery Note.",
    ["delivery.approveDeliveryChallan"],
  ),
} as const;
