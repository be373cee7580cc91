import type { ModalResolve } from "@/core/modals";
import { ManageRecipientsDialog, type ContactSource, type PerSendRecipients, type RecipientEntry } from "@/shared/mail";
import { searchSupplierContactPersons, type SupplierContactRow } from "./supplierContactSearch";

export type SupplierManageRecipientsModalProps = {
  res: ModalResolve<PerSendRecipients>;
  supplierId?: string;
  supplierName?: string;
  /** `database.viewSupplierList`. */
  canSearchCp: boolean;
  initialCc: RecipientEntry[];
  initialBcc: RecipientEntry[];
  firmCcList: string[];
  firmBccList: string[];
  /** The mail the firm's fixed addresses go with; purchase orders unless named. */
  firmDocument?: string;
};

const NO_ACCESS = "You don't have access to supplier contact persons — use the custom email field below.";

const supplierTexts = {
  searchPlaceholder: "Search supplier contacts…",
  noMatches: "No matches for this supplier.",
  noneYet: "No contact persons yet for this supplier.",
  notLinked: "Supplier not linked — use the custom email field below.",
  noAccess: NO_ACCESS,
  failed: "Failed to load supplier contact persons.",
};

const contactName = (contact: SupplierContactRow) => contact.name?.trim() || contact.email?.trim() || "—";

/** "Manage Recipients" of a mail to a supplier: its contact persons and typed addresses. Writes nothing. */
export function SupplierManageRecipientsModal({
  res,
  supplierId,
  supplierName,
  canSearchCp,
  initialCc,
  initialBcc,
  firmCcList,
  firmBccList,
  firmDocument = "purchase order",
}: SupplierManageRecipientsModalProps) {
  const contacts: ContactSource<SupplierContactRow> = {
    partyId: supplierId,
    canSearch: canSearchCp,
    search: searchSupplierContactPersons,
    nameOf: contactName,
    texts: supplierTexts,
  };
  return (
    <ManageRecipientsDialog
      res={res}
      subtitle={supplierName?.trim() ? `Contacts of ${supplierName.trim()}` : "Supplier contact persons"}
      contacts={contacts}
      initialCc={initialCc}
      initialBcc={initialBcc}
      firmCc={firmCcList}
      firmBcc={firmBccList}
      firmDocument={firmDocument}
    />
  );
}
