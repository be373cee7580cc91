import { useCallback } from "react";
import { openContactPersonEditor } from "@/features/contactPerson";
import { joinedName, useContactPersonsList } from "@/features/parties";
import { hasPermission, usePerm } from "@/shared/permissions";
import {
  deleteSupplierContact,
  fetchSupplierContact,
  fetchSupplierContactPage,
  fetchSupplierName,
  searchSupplierContacts,
  type SupplierContactRow,
} from "./supplierContactRequests";

export const supplierContactName = (row: SupplierContactRow) => joinedName(row.salutation, row.name);

const openEditor = (row: SupplierContactRow, record: Record<string, unknown>) =>
  openContactPersonEditor("supplier", { mode: "edit", id: row._id, record });

/** One supplier's contact persons, ten a page: the list, its search and the add, edit and delete actions. */
export function useSupplierContactPersonsPage(supplierId: string) {
  const tree = usePerm();
  const openAdd = useCallback(() => openContactPersonEditor("supplier", { mode: "add", ownerId: supplierId }), [supplierId]);
  const { ownerName, ...page } = useContactPersonsList<SupplierContactRow>({
    ownerId: supplierId,
    backPath: "/data-entry/suppliers",
    fetchOwnerName: fetchSupplierName,
    pageSize: 10,
    loadPage: fetchSupplierContactPage,
    searchRecords: searchSupplierContacts,
    loadFailed: { text: "Error in fetching data, please try again later", returnTo: "/data-entry/suppliers/" },
    fetchPerson: fetchSupplierContact,
    openAdd,
    openEdit: openEditor,
    deleteTarget: "SupplierContactPerson",
    deletePerson: deleteSupplierContact,
    nameOf: supplierContactName,
  });

  const ownerLine = `Supplier : ${ownerName === undefined ? "Loading..." : (ownerName ?? "Unknown Supplier")}`;
  const can = {
    add: hasPermission(tree, "database.addSupplier"),
    edit: hasPermission(tree, "database.editSupplier"),
    delete: hasPermission(tree, "database.deleteCP"),
  };
  return { ...page, ownerLine, can };
}
