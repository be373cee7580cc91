import { useEffect, useState } from "react";
import type { ModalStackApi } from "@/core/modals";
import { Button } from "@/shared/kit/Button";
import { contactName, fetchSupplierContacts, type SupplierContact } from "./cartRequests";

export type CPPickerModalProps = {
  supplierId: string;
  supplierName: string;
  onPick: (contacts: SupplierContact[]) => void;
  onCancel: () => void;
};

/** The most contact persons the picker lists. */
const PICKER_CONTACTS = 100;

/** "Use 2 contacts", "Use 1 contact", and "Use contacts" while none is chosen. */
export const contactsButtonLabel = (count: number) => (count === 0 ? "Use contacts" : `Use ${count} contact${count === 1 ? "" : "s"}`);

/** "<email> · <post> · <phone>", leaving out what is missing. */
const contactDetails = (contact: SupplierContact) => [contact.email, contact.post, contact.phoneNumber].filter(Boolean).join(" · ");

/** "Pick contact persons": a supplier with several contacts; each one picked gets its own mail. */
export function CPPickerModal({ supplierId, supplierName, onPick, onCancel }: CPPickerModalProps) {
  const [contacts, setContacts] = useState<SupplierContact[] | null>(null);
  const [chosen, setChosen] = useState<ReadonlySet<string>>(new Set());
  useEffect(() => {
    let active = true;
    void fetchSupplierContacts(supplierId, PICKER_CONTACTS).then((result) => {
      if (active) setContacts(result.ok ? result.data : []);
    });
    return () => {
      active = false;
    };
  }, [supplierId]);
  const toggle = (id: string) =>
    setChosen((current) => {
      const next = new Set(current);
      if (!next.delete(id)) next.add(id);
      return next;
    });
  const loading = contacts === null;

  return (
    <div className="flex flex-col gap-4 p-6">
      <h2 className="text-xl font-semibold">Pick contact persons</h2>
      <p className="text-sm text-muted">{supplierName} has multiple contact persons. Pick one or more — each will get a separate enquiry mail.</p>
      {loading ? (
        <p className="text-muted">Loading…</p>
      ) : contacts.length === 0 ? (
        <p className="text-muted">No contact persons on file for this supplier.</p>
      ) : (
        <ul className="flex flex-col gap-2">
          {contacts.map((contact) => (
            <li key={contact._id}>
              <label className="flex items-start gap-3 rounded-lg border border-border p-3">
                <input type="checkbox" className="mt-1" checked={chosen.has(contact._id)} onChange={() => toggle(contact._id)} />
                <span className="flex flex-col">
                  <span className="font-medium">{contactName(contact)}</span>
                  <span className="text-sm text-muted">{contactDetails(contact)}</span>
                </span>
              </label>
            </li>
          ))}
        </ul>
      )}
      <div className="flex justify-end gap-2">
        <Button variant="secondary" onPress={onCancel}>
          Cancel
        </Button>
        <Button isDisabled={loading || chosen.size === 0} onPress={() => onPick((contacts ?? []).filter((contact) => chosen.has(contact._id)))}>
          {contactsButtonLabel(chosen.size)}
        </Button>
      </div>
    </div>
  );
}

/** Opens the picker (size lg, the backdrop does not close it); resolves to the picked contacts, none when cancelled. */
export async function pickSupplierContacts(
  showModal: ModalStackApi["showModal"],
  supplier: { _id: string; name: string },
): Promise<SupplierContact[]> {
  const picked = await showModal<SupplierContact[]>(
    (resolve) => (
      <CPPickerModal supplierId={supplier._id} supplierName={supplier.name} onPick={(contacts) => resolve(contacts)} onCancel={() => resolve([])} />
    ),
    { size: "lg", closeOnBackdropClick: false },
  );
  return picked ?? [];
}
