import { useParams } from "react-router-dom";
import { ContactPersonsTable, ContactsPageShell } from "@/features/parties";
import { supplierContactName, useSupplierContactPersonsPage } from "./useSupplierContactPersonsPage";

/** The contact persons of one supplier. */
export default function SupplierContactPersonsPage() {
  const { id = "" } = useParams();
  const { back, search, list, ownerLine, can, addPerson, editPerson, deletePerson } = useSupplierContactPersonsPage(id);
  return (
    <ContactsPageShell
      onBack={back}
      ownerLine={ownerLine}
      search={search.value}
      onSearch={search.setValue}
      onAdd={can.add ? () => void addPerson() : undefined}
    >
      <ContactPersonsTable
        id="supplier-cp-display"
        emptyMessage="No Contact Person yet. Add one to get started."
        nameOf={supplierContactName}
        list={list}
        onEdit={can.edit ? (row) => void editPerson(row) : undefined}
        onDelete={can.delete ? (row) => void deletePerson(row) : undefined}
      />
    </ContactsPageShell>
  );
}
