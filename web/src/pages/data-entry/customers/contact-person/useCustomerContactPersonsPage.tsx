import { useCallback } from "react";
import { openContactPersonEditor } from "@/features/contactPerson";
import { joinedName, useContactPersonsList } from "@/features/parties";
import { hasPermission, usePerm } from "@/shared/permissions";
import {
  deleteContactPerson,
  fetchContactPerson,
  fetchContactPersonPage,
  fetchCustomerName,
  searchContactPersons,
  type ContactPersonRow,
} from "./contactPersonRequests";

const CUSTOMERS = "/data-entry/customers";

export const contactPersonName = (row: ContactPersonRow) => joinedName(row.salutation, row.firstName, row.lastName);

const openEditor = (row: ContactPersonRow, record: Record<string, unknown>) =>
  openContactPersonEditor("customer", { mode: "edit", id: row._id, record });

/** One customer's contact persons, twenty a page: the list, its search and the add, edit and delete actions. */
export function useCustomerContactPersonsPage(customerId: string) {
  const tree = usePerm();
  const openAdd = useCallback(() => openContactPersonEditor("customer", { mode: "add", ownerId: customerId }), [customerId]);
  const { ownerName, ...page } = useContactPersonsList<ContactPersonRow>({
    ownerId: customerId,
    backPath: CUSTOMERS,
    fetchOwnerName: fetchCustomerName,
    pageSize: 20,
    loadPage: fetchContactPersonPage,
    searchRecords: searchContactPersons,
    loadFailed: { text: "Error fetching data, please try again later.", returnTo: CUSTOMERS },
    fetchPerson: fetchContactPerson,
    openAdd,
    openEdit: openEditor,
    deleteTarget: "ContactPerson",
    deletePerson: deleteContactPerson,
    nameOf: contactPersonName,
  });

  const ownerLine = `Customer Name: ${ownerName === undefined ? "Loading..." : (ownerName ?? "Unknown Customer")}`;
  const can = {
    add: hasPermission(tree, "database.addCP"),
    edit: hasPermission(tree, "database.editCP"),
    delete: hasPermission(tree, "database.deleteCP"),
  };
  return { ...page, ownerLine, can };
}
