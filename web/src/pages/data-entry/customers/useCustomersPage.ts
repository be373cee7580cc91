import { useCallback } from "react";
import { useNavigate } from "react-router-dom";
import { showToast } from "@/shared/kit";
import { loadedCountLabel, pagesByOffset, useInfiniteList, useUrlSyncedSearch } from "@/shared/pageUtils";
import { hasPermission, usePerm } from "@/shared/permissions";
import { fetchCustomerPage, searchCustomers, type CustomerRow } from "./customerRequests";
import { confirmAndDeleteCustomer } from "./deleteCustomerFlow";
import { openCustomerEditor } from "./openCustomerEditor";

const onLoadFailed = (failure: { message: string }) => {
  console.error("Failed to load customers:", failure.message);
  showToast("Failed to load customers", { variant: "danger" });
};

/** The customers list, its search and its actions. */
export function useCustomersPage() {
  const navigate = useNavigate();
  const tree = usePerm();
  const search = useUrlSyncedSearch("search", 350);
  const list = useInfiniteList({
    ...pagesByOffset<CustomerRow>(20, fetchCustomerPage),
    search: { query: search.debounced, find: searchCustomers },
    loaderTitle: "Loading customers...",
    onFailure: onLoadFailed,
  });
  const { reload } = list;

  const can = {
    add: hasPermission(tree, "database.addCustomer"),
    edit: hasPermission(tree, "database.editCustomer"),
    delete: hasPermission(tree, "database.deleteCustomer"),
    viewContacts: hasPermission(tree, "database.viewCPList"),
    changeContacts: hasPermission(tree, "database.editCP") || hasPermission(tree, "database.addCP"),
  };

  const addCustomer = useCallback(async () => {
    if (await openCustomerEditor({ mode: "add" })) reload();
  }, [reload]);
  const editCustomer = useCallback(
    async (row: CustomerRow) => {
      if (await openCustomerEditor({ mode: "edit", id: row._id })) reload();
    },
    [reload],
  );
  const deleteCustomer = useCallback(
    async (row: CustomerRow) => {
      if (await confirmAndDeleteCustomer(row)) reload();
    },
    [reload],
  );
  const openContacts = useCallback((row: CustomerRow) => navigate(`/data-entry/customers/contact-person/${row._id}`), [navigate]);

  return { search, list, countLabel: loadedCountLabel(list.loadedCount, list.hasMore), can, addCustomer, editCustomer, deleteCustomer, openContacts };
}
