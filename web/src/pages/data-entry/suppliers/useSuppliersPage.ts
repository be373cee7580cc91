import { useCallback } from "react";
import { useNavigate } from "react-router-dom";
import { showToast } from "@/shared/kit";
import { loadedCountLabel, pagesByOffset, useInfiniteList, useUrlSyncedSearch } from "@/shared/pageUtils";
import { hasPermission, usePerm } from "@/shared/permissions";
import { fetchSupplierPage, searchSuppliers, type SupplierRow } from "./supplierRequests";
import { openSupplierEditor } from "./openSupplierEditor";

const onLoadFailed = (failure: { message: string }) => {
  console.error("Failed to load suppliers:", failure.message);
  showToast("Failed to load suppliers", { variant: "danger" });
};

/** The suppliers list, its search and its actions (suppliers are not deleted here). */
export function useSuppliersPage() {
  const navigate = useNavigate();
  const tree = usePerm();
  const search = useUrlSyncedSearch("search", 350);
  const list = useInfiniteList({
    ...pagesByOffset<SupplierRow>(20, fetchSupplierPage),
    search: { query: search.debounced, find: searchSuppliers },
    loaderTitle: "Loading suppliers...",
    onFailure: onLoadFailed,
  });
  const { reload } = list;
  const can = {
    add: hasPermission(tree, "database.addSupplier"),
    edit: hasPermission(tree, "database.editSupplier"),
  };

  const addSupplier = useCallback(async () => {
    if (await openSupplierEditor({ mode: "add" })) reload();
  }, [reload]);
  const editSupplier = useCallback(
    async (row: SupplierRow) => {
      if (await openSupplierEditor({ mode: "edit", id: row._id })) reload();
    },
    [reload],
  );
  const openContacts = useCallback((row: SupplierRow) => navigate(`/data-entry/suppliers/contact-person/${row._id}`), [navigate]);

  return { search, list, countLabel: loadedCountLabel(list.loadedCount, list.hasMore), can, addSupplier, editSupplier, openContacts };
}
