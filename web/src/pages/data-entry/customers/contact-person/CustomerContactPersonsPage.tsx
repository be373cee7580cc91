import { useParams } from "react-router-dom";
import { ContactPersonsTable, ContactsPageShell } from "@/features/parties";
import { contactPersonName, useCustomerContactPersonsPage } from "./useCustomerContactPersonsPage";

/** The contact persons of one customer. */
export default function CustomerContactPersonsPage() {
  const { id = "" } = useParams();
  const { back, search, list, ownerLine, can, addPerson, editPerson, deletePerson } = useCustomerContactPersonsPage(id);
  return (
    <ContactsPageShell
      onBack={back}
      ownerLine={ownerLine}
      search={search.value}
      onSearch={search.setValue}
      onAdd={can.add ? () => void addPerson() : undefined}
    >
      <ContactPersonsTable
        id="contact-person-display"
        emptyMessage="No Contact Persons yet. Add one to get started."
        nameOf={contactPersonName}
        list={list}
        onEdit={can.edit ? (row) => void editPerson(row) : undefined}
        onDelete={can.delete ? (row) => void deletePerson(row) : undefined}
      />
    </ContactsPageShell>
  );
}
