import { useCallback, useEffect, useState } from "react";
import { useNavigate } from "react-router-dom";
import { globalLoader } from "@/core/loader";
import type { DataResult, ServiceFailure } from "@/core/service";
import { showToast } from "@/shared/kit";
import { pagesByOffset, useInfiniteList, useSmartBack, useUrlSyncedSearch } from "@/shared/pageUtils";
import { confirmAndDelete } from "@/features/whereUsed";

export type ContactPersonRowBase = { _id: string };

export type ContactPersonsListOptions<Row extends ContactPersonRowBase> = {
  /** The customer or supplier whose contact persons are listed. */
  ownerId: string;
  /** Where "< Back" goes when there is no history to go back in. */
  backPath: string;
  fetchOwnerName: (ownerId: string) => Promise<string | null>;
  pageSize: number;
  loadPage: (ownerId: string, start: number, end: number) => Promise<DataResult<Row[]>>;
  searchRecords: (ownerId: string, query: string) => Promise<Row[]>;
  /** A failed page load: the toast, and the page it returns to. */
  loadFailed: { text: string; returnTo: string };
  /** The whole record of one person, so an edit starts from every stored field. */
  fetchPerson: (id: string) => Promise<DataResult<Record<string, unknown>>>;
  openAdd: () => Promise<boolean | undefined>;
  openEdit: (row: Row, record: Record<string, unknown>) => Promise<boolean | undefined>;
  /** Where-used record type of a person, for the delete protocol. */
  deleteTarget: string;
  /** Rejects on any failure. */
  deletePerson: (id: string) => Promise<unknown>;
  /** A row's name as the delete question shows it; blank when it has none. */
  nameOf: (row: Row) => string;
};

/**
 * One customer's or supplier's contact persons: the owner's name (undefined while
 * asked for, null when unknown), the paged list with its search, and the add, edit
 * and delete actions, each reloading the list once it changed something.
 */
export function useContactPersonsList<Row extends ContactPersonRowBase>(options: ContactPersonsListOptions<Row>) {
  const {
    ownerId,
    backPath,
    fetchOwnerName,
    loadPage,
    searchRecords,
    loadFailed,
    fetchPerson,
    openAdd,
    openEdit,
    deleteTarget,
    deletePerson,
    nameOf,
  } = options;
  const navigate = useNavigate();
  const back = useSmartBack(backPath);
  const search = useUrlSyncedSearch("search", 350);
  const [ownerName, setOwnerName] = useState<string | null | undefined>(undefined);

  useEffect(() => {
    let active = true;
    void fetchOwnerName(ownerId).then((name) => active && setOwnerName(name));
    return () => {
      active = false;
    };
  }, [fetchOwnerName, ownerId]);

  const list = useInfiniteList({
    ...pagesByOffset(options.pageSize, (start, end) => loadPage(ownerId, start, end)),
    search: { query: search.debounced, find: (query) => searchRecords(ownerId, query) },
    loaderTitle: "Loading data...",
    onFailure: (failure: ServiceFailure) => {
      console.error("Failed to load contact persons:", failure.message);
      showToast(loadFailed.text, { variant: "danger" });
      navigate(loadFailed.returnTo);
    },
    // The same page shown for another owner (a link from elsewhere) starts its list again.
    listKey: ownerId,
  });
  const { reload } = list;

  const addPerson = useCallback(async () => {
    if (await openAdd()) reload();
  }, [openAdd, reload]);

  const editPerson = useCallback(
    async (row: Row) => {
      const token = globalLoader.show("Loading contact person...");
      const result = await fetchPerson(row._id);
      globalLoader.hide(token);
      if (!result.ok || !result.data) {
        showToast(result.ok ? "Failed to load contact person." : result.message, { variant: "danger" });
        return;
      }
      if (await openEdit(row, result.data)) reload();
    },
    [fetchPerson, openEdit, reload],
  );

  const removePerson = useCallback(
    async (row: Row) => {
      const name = nameOf(row) || "this contact person";
      const deleted = await confirmAndDelete({
        target: deleteTarget,
        id: row._id,
        name,
        title: "Delete Contact Person",
        description: `Are you sure you want to delete ${name}? This action cannot be undone.`,
        loaderText: "Deleting contact person...",
        successText: "Contact person deleted successfully.",
        fallbackText: "Failed to delete contact person.",
        callDelete: () => deletePerson(row._id),
      });
      if (deleted) reload();
    },
    [deleteTarget, deletePerson, nameOf, reload],
  );

  return { back, search, list, ownerName, addPerson, editPerson, deletePerson: removePerson };
}
