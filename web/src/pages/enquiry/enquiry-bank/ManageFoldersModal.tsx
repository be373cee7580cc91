import { useState } from "react";
import { showModalImperative } from "@/core/modals";
import { confirmAndDelete } from "@/features/whereUsed";
import { Button, showToast } from "@/shared/kit";
import { loadedCountLabel, useDebouncedValue, pagesByOffset, useInfiniteList } from "@/shared/pageUtils";
import { InfiniteLoader } from "@/shared/pickers";
import { DataTable, type ColumnDescriptor } from "@/shared/table";
import type { FolderRecord } from "./bankFilterLookups";
import { addFolder, deleteFolder, fetchFolderPage, searchFolders, updateFolder } from "./folderRequests";
import { FolderFormDialog } from "./FolderFormDialog";

const onLoadFailed = (failure: { message: string }) => showToast(failure.message, { variant: "danger" });

const shortDescription = (text: string | undefined) =>
  text?.trim() ? text.length > 28 ? `${text.slice(0, 28)}...` : text : <em className="text-muted">No description</em>;

const removeFolder = (folder: FolderRecord): Promise<boolean> =>
  confirmAndDelete({
    title: "Delete Folder",
    description: `Are you sure you want to delete “${folder.name}”? This action cannot be undone.`,
    loaderText: "Deleting folder...",
    target: "EnquiryFolder",
    id: folder._id,
    name: folder.name,
    callDelete: () => deleteFolder(folder._id),
    callDeleteWithCascade: () => deleteFolder(folder._id, true),
    successText: "Folder deleted.",
    fallbackText: "Failed to delete folder.",
  });

const openFolderForm = (folder?: FolderRecord) =>
  showModalImperative<boolean>(
    (resolve) => (
      <FolderFormDialog
        mode={folder ? "edit" : "add"}
        initial={folder}
        save={(form) => (folder ? updateFolder(folder._id, form) : addFolder(form))}
        onClose={(saved) => resolve(saved)}
      />
    ),
    { size: "sm", closeOnBackdropClick: false },
  );

/** The firm's enquiry folders: paged and searchable, each with its colour, editable and deletable. */
export function ManageFoldersModal() {
  const [search, setSearch] = useState("");
  const query = useDebouncedValue(search, 350);
  const list = useInfiniteList({
    ...pagesByOffset<FolderRecord>(20, fetchFolderPage),
    search: { query, find: searchFolders },
    loaderTitle: "Loading folders...",
    onFailure: onLoadFailed,
  });
  const afterChange = async (change: Promise<boolean | undefined>) => {
    if (await change) list.reload();
  };

  const columns: ColumnDescriptor<FolderRecord>[] = [
    {
      key: "color",
      label: "Color",
      render: (folder) => <span className="inline-block size-5 rounded-full" style={{ backgroundColor: folder.color }} aria-label={folder.color} />,
    },
    { key: "name", label: "Folder Name" },
    { key: "description", label: "Description", render: (folder) => shortDescription(folder.description) },
    {
      key: "edit",
      label: "Edit",
      render: (folder) => (
        <Button size="sm" variant="secondary" onPress={() => void afterChange(openFolderForm(folder))}>
          Edit
        </Button>
      ),
    },
    {
      key: "delete",
      label: "Delete",
      render: (folder) => (
        <Button size="sm" variant="danger" onPress={() => void afterChange(removeFolder(folder))}>
          Delete
        </Button>
      ),
    },
  ];

  return (
    <div className="flex flex-col gap-4 p-6">
      <div className="flex flex-wrap items-start justify-between gap-3">
        <div>
          <h2 className="text-xl font-semibold">
            Manage Folders <span className="ml-2 text-base font-normal text-muted">{loadedCountLabel(list.loadedCount, list.hasMore)}</span>
          </h2>
          <p className="text-sm text-muted">Organise enquiries into named colour-coded folders.</p>
        </div>
        <div className="flex items-center gap-2">
          <input
            aria-label="Search folders"
            className="h-10 rounded-xl border border-border bg-field px-3 text-sm outline-none focus:border-accent"
            placeholder="Search folders..."
            value={search}
            onChange={(event) => setSearch(event.target.value)}
          />
          <Button onPress={() => void afterChange(openFolderForm())}>+ Add Folder</Button>
        </div>
      </div>
      <DataTable
        id="enquiry-folders-table"
        columns={columns}
        data={list.rows}
        keyExtractor={(folder) => folder._id}
        isLoading={!list.loadedOnce}
        emptyMessage={list.isSearching ? "No folders found for your search." : "No folders yet. Add one above."}
        tableEnd={list.isSearching ? null : <InfiniteLoader loadMore={list.loadMore} hasMore={list.hasMore} isFetching={list.isFetching} />}
      />
    </div>
  );
}
