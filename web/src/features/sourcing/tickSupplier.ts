import type { CartSupplierMatch } from "@vornhal/model/records/sourcingCart";
import type { DataResult } from "@/core/service";
import { showToast } from "@/shared/kit/showToast";
import { contactName, type SupplierContact } from "./cartRequests";
import { tickedSuppliers, withoutSupplier, withRecipients, type CartRecipient, type RecipientMap } from "./cartRecipients";

/** Contacts a quick tick reads: the first of them is the one ticked. */
export const QUICK_PICK_CONTACTS = 5;

export type TickDependencies = {
  /** Opens the contact picker; resolves to the picked contacts (none when cancelled). */
  pickContacts: (supplier: CartSupplierMatch) => Promise<SupplierContact[]>;
  readContacts: (supplierId: string, count: number) => Promise<DataResult<SupplierContact[]>>;
};

const recipientsOf = (supplier: CartSupplierMatch, contacts: readonly SupplierContact[]): CartRecipient[] =>
  contacts.map((contact) => ({
    supplierId: supplier._id,
    supplierName: supplier.name,
    contactPersonId: contact._id,
    contactPersonName: contactName(contact),
  }));

type Update = (recipients: RecipientMap) => RecipientMap;

/**
 * A tick or untick of a supplier: a ticked supplier loses all its contacts; one with several
 * contacts gets those picked in the dialog; otherwise its first contact is ticked. Resolves to
 * the change to apply, or null when nothing changes.
 */
export async function toggleSupplierTick(supplier: CartSupplierMatch, current: RecipientMap, deps: TickDependencies): Promise<Update | null> {
  if (tickedSuppliers(current).has(supplier._id)) return (recipients) => withoutSupplier(recipients, supplier._id);
  if (supplier.contactPersonCount > 1) {
    const picked = await deps.pickContacts(supplier);
    return picked.length === 0 ? null : (recipients) => withRecipients(recipients, recipientsOf(supplier, picked));
  }
  const read = await deps.readContacts(supplier._id, QUICK_PICK_CONTACTS);
  if (!read.ok) {
    showToast("Failed to load contact persons", { variant: "danger" });
    return null;
  }
  const [first] = read.data;
  if (!first) {
    showToast(`${supplier.name} has no contact person on record`, { variant: "danger" });
    return null;
  }
  return (recipients) => withRecipients(recipients, recipientsOf(supplier, [first]));
}
