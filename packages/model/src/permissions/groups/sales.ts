import { flag } from "../catalogueEntries";

const needsOrders = ["sales.viewSalesOrders"];

export const salesPermissions = {
  viewSalesOrders: flag("View Sales Orders", "Opens the sales order list and order pages. Every other sales permission builds on it."),
  viewDeletedOrders: flag("View Deleted Orders", "Shows sales orders that were soft-deleted. Needs View Sales Orders.", needsOrders),
  restoreDeleteOrders: flag("Restore Deleted Order", "Allows restoring a soft-deleted sales order. Needs View Deleted Orders.", [
    "sales.viewDeletedOrders",
  ]),
  deletePermanently: flag(
    "Permanently Delete Order",
    "Allows deleting a soft-deleted sales order for good. This cannot be undone. Needs View Deleted Orders.",
    ["sales.viewDeletedOrders"],
  ),
  deleteArrivedOrder: flag(
    "Soft-Delete Order",
    "Allows moving a sales order to the deleted orders, from where it can be restored. Needs View Sales Orders.",
    needsOrders,
  ),
  viewSalesOrderUniversalNote: flag(
    "View Sales Order Universal Notes",
    "Shows the universal note of a sales order, including the note carried over from its enquiry. Needs View Sales Orders.",
    needsOrders,
  ),
  editSalesOrderUniversalNote: flag(
    "Edit Sales Order Universal Notes",
    "Allows writing the sales order's own universal note and its files. Needs View Sales Order Universal Notes.",
    ["sales.viewSalesOrderUniversalNote"],
  ),
  viewQutationAttachments: flag(
    "View Quotation Attachments",
    "Shows the files sent with the quotation the order came from. Needs View Sales Orders.",
    needsOrders,
  ),
  viewAdditionalAttachments: flag(
    "View Additional Attachments",
    "Shows further files attached to a sales order. Needs View Sales Orders.",
    needsOrders,
  ),
  addAdditionalAttachments: flag(
    "Add Additional Attachments",
    "Allows attaching further files to a sales order. Needs View Additional Attachments.",
    ["sales.viewAdditionalAttachments"],
  ),
  deleteAdditionalAttachments: flag(
    "Delete Additional Attachments",
    "Allows removing further files from a sales order. Needs View Additional Attachments.",
    ["sales.viewAdditionalAttachments"],
  ),
  sendOrderAcknowledgment: flag(
    "Send Order Acknowledgment",
    "Allows mailing the order acknowledgment to the customer. Needs View Sales Orders.",
    needsOrders,
  ),
} as const;
