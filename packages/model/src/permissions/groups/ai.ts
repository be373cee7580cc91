import { flag } from "../catalogueEntries";

const needsReview = ["ai.review"];

export const aiPermissions = {
  review: flag(
    "View AI Inbox",
    "Opens the AI Inbox with the mails the assistant has read and staged as draft documents. Every approval permission builds on it.",
  ),
  settings: flag("Manage AI Settings", "Allows connecting the mailbox the assistant reads and changing the assistant's providers and controls."),
  approveEnquiry: flag("Approve as Enquiry", "Allows turning a staged mail into a customer enquiry. Needs View AI Inbox.", needsReview),
  approveQuotation: flag(
    "Approve as Supplier Quotation",
    "Allows recording a staged mail as a supplier's quotation. Needs View AI Inbox.",
    needsReview,
  ),
  approveOrder: flag("Approve as Sales Order", "Allows turning a staged mail into a sales order. Needs View AI Inbox.", needsReview),
  ignore: flag("Ignore AI Email", "Allows dismissing a staged mail without creating anything. Needs View AI Inbox.", needsReview),
  rerun: flag("Re-run AI on Email", "Allows running the assistant again on a mail. Uses AI tokens. Needs View AI Inbox.", needsReview),
  extensionImport: flag(
    "Clip to AI Inbox via Browser Extension",
    "Allows this user to push pages clipped with the Vornhal browser extension into the AI Inbox for processing. When off, the user's extension can still log in but every clip from them is rejected — even though the firm has the extension enabled. Independent of inbox access, so a field clipper need not be able to review what they send.",
  ),
} as const;
