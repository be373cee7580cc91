import { flag } from "../catalogueEntries";

export const firmPermissions = {
  manageEmailConfig: flag(
    "Manage Email Configuration",
    "Allows connecting and removing the firm's mail accounts and setting which account sends which documents.",
  ),
  manageQuotationPersonalisation: flag(
    "Manage Quotation Personalisation",
    "Allows changing the firm's quotation, delivery and acknowledgment templates and their document layout.",
  ),
  manageProcurementPersonalisation: flag(
    "Manage Procurement Personalisation",
    "Allows changing the firm's request-for-quotation, purchase order and receipt templates and their document layout.",
  ),
} as const;
