import type { ModalResolve } from "@/core/modals";
import { ManageRecipientsDialog, type ContactSource, type PerSendRecipients, type RecipientEntry } from "@/shared/mail";
import { searchContactPersons, type ContactRow } from "./contactPersonSearch";

export type QuotationRecipientsModalProps = {
  res: ModalResolve<PerSendRecipients>;
  customerId?: string;
  customerName?: string;
  /** `database.viewCPList`. */
  canSearchCp: boolean;
  initialCc: RecipientEntry[];
  initialBcc: RecipientEntry[];
  firmCc: string[];
  firmBcc: string[];
};

const NO_CONTACT_ACCESS = "You don't have access to contact persons — use the custom email field below.";

const contactName = (contact: ContactRow) =>
  [contact.salutation, contact.firstName, contact.lastName]
    .map((part) => part?.trim() ?? "")
    .filter(Boolean)
    .join(" ") ||
  contact.email?.trim() ||
  "—";

const customerTexts = {
  searchPlaceholder: "Search contact persons…",
  noMatches: "No matches for this customer.",
  noneYet: "No contact persons yet for this customer.",
  notLinked: "Customer not linked — use the custom email field below.",
  noAccess: NO_CONTACT_ACCESS,
  failed: "Failed to load contact persons.",
};

/** "Manage Recipients" of a quotation mail: the customer's contact persons and typed addresses. */
export function QuotationRecipientsModal({
  res,
  customerId,
  customerName,
  canSearchCp,
  initialCc,
  initialBcc,
  firmCc,
  firmBcc,
}: QuotationRecipientsModalProps) {
  const contacts: ContactSource<ContactRow> = {
    partyId: customerId,
    canSearch: canSearchCp,
    search: searchContactPersons,
    nameOf: contactName,
    texts: customerTexts,
  };
  return (
    <ManageRecipientsDialog
      res={res}
      subtitle={customerName?.trim() ? `Contacts of ${customerName.trim()}` : "Customer contact persons"}
      contacts={contacts}
      initialCc={initialCc}
      initialBcc={initialBcc}
      firmCc={firmCc}
      firmBcc={firmBcc}
      firmDocument="quotation"
      firmRefusalAsNotice
    />
  );
}
