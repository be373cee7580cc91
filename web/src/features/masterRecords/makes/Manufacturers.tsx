import { FileText, Plus, Search } from "lucide-react";
import { useModal } from "@/core/modals";
import { Button, ConfirmDialog } from "@/shared/kit";
import { loadedCountLabel } from "@/shared/pageUtils";
import { InfiniteLoader } from "@/shared/pickers";
import { DataTable, type ColumnDescriptor } from "@/shared/table";
import { confirmAndDelete } from "@/features/whereUsed";
import { deleteColumn, editColumn, saveUnderLoader } from "../rowActions";
import { openAttachmentsModal } from "../attachments/openAttachmentsModal";
import { MakeNameDialog } from "./MakeNameDialog";
import { addMake, deleteMake, updateMake, type MakeRow } from "./makeRequests";
import { useMakesList } from "./useMakesList";

export type ManufacturersProps = {
  /** Shown as a dialog: adds the "Close" button. */
  onClose?: () => void;
};

/** The add and edit dialogs are small; the rename confirmation is medium. Neither closes on a backdrop click. */
const NAME_DIALOG_OPTIONS = { size: "sm", closeOnBackdropClick: false } as const;
const CONFIRM_OPTIONS = { size: "md", closeOnBackdropClick: false } as const;

/** The text of the rename confirmation, with both names in curly quotes. */
export const renameWarning = (oldName: string, newName: string) =>
  `Renaming \u201c${oldName}\u201d to \u201c${newName}\u201d will update this manufacturer name across all associated enquiries and suppliers. This action cannot be undone.`;

function RenameConfirm({ oldName, newName, res }: { oldName: string; newName: string; res: (value?: boolean) => void }) {
  return (
    <ConfirmDialog
      title="Confirm Update"
      description={renameWarning(oldName, newName)}
      cancelLabel="Go Back"
      confirmLabel="Confirm Update"
      res={res}
    />
  );
}

/** "Manage Manufacturers": the firm's makes, paged and searchable, with add, rename, documents and delete. */
export function Manufacturers({ onClose }: ManufacturersProps) {
  const { showModal } = useModal();
  const list = useMakesList();
  const searchingText = list.query.trim() !== "";
  const shown = list.results ?? list.rows;

  const openAdd = () =>
    showModal(
      (res) => (
        <MakeNameDialog
          title="Add Manufacturer"
          submitLabel="Add"
          busyLabel="Adding..."
          res={res}
          onSubmit={async (name) => {
            const added = await saveUnderLoader("Adding manufacturer...", "Manufacturer added successfully.", () => addMake(name));
            if (added) list.reload();
            return added;
          }}
        />
      ),
      NAME_DIALOG_OPTIONS,
    );

  const openEdit = (make: MakeRow) =>
    showModal(
      (res) => (
        <MakeNameDialog
          title="Edit Manufacturer"
          initialName={make.name}
          placeholder="Manufacturer name"
          submitLabel="Update"
          busyLabel="Updating..."
          res={res}
          onSubmit={async (name) => {
            const confirmed = await showModal<boolean>(
              (confirm) => <RenameConfirm oldName={make.name} newName={name} res={confirm} />,
              CONFIRM_OPTIONS,
            );
            // "Go Back" leaves the edit dialog open with the typed name.
            if (!confirmed) return false;
            const updated = await saveUnderLoader("Updating...", "Manufacturer updated.", () => updateMake(make._id, name));
            if (!updated) return false;
            list.renameInPlace(make._id, name);
            return true;
          }}
        />
      ),
      NAME_DIALOG_OPTIONS,
    );

  const remove = async (make: MakeRow) => {
    const deleted = await confirmAndDelete({
      showModal,
      title: "Delete Manufacturer",
      description: `Are you sure you want to delete ${make.name}? This action cannot be undone.`,
      loaderText: "Deleting manufacturer...",
      target: "Make",
      id: make._id,
      name: make.name,
      callDelete: () => deleteMake(make._id),
      callDeleteWithCascade: () => deleteMake(make._id, true),
      successText: "Manufacturer deleted successfully.",
      fallbackText: "Failed to delete manufacturer.",
    });
    if (!deleted) return;
    list.dropFromResults(make._id);
    list.reload();
  };

  const columns: ColumnDescriptor<MakeRow>[] = [
    { key: "name", label: "Manufacturer Name" },
    editColumn((make: MakeRow) => void openEdit(make)),
    {
      key: "documents",
      label: "Documents",
      render: (make) => (
        <Button
          size="sm"
          variant="secondary"
          aria-label={`Documents of ${make.name}`}
          onPress={() => void openAttachmentsModal({ entityType: "make", entityId: make._id, size: "xl" })}
        >
          <FileText className="size-4" aria-hidden="true" />
          Documents
        </Button>
      ),
    },
    deleteColumn((make: MakeRow) => void remove(make)),
  ];

  return (
    <div className="flex flex-col gap-4 p-6">
      <div className="flex flex-wrap items-start justify-between gap-3">
        <div>
          <h2 className="flex items-center gap-2 text-xl font-semibold">
            Manage Manufacturers
            <span className="rounded-full bg-default px-2 py-0.5 text-xs font-medium" aria-label="Manufacturer count">
              {loadedCountLabel(list.rows.length, list.hasMore)}
            </span>
          </h2>
          <p className="text-sm text-muted">Add and edit manufacturer/brand names used across your suppliers.</p>
        </div>
        <Button onPress={() => void openAdd()}>
          <Plus className="size-4" aria-hidden="true" />
          Add Manufacturer
        </Button>
      </div>
      <label className="flex h-10 items-center gap-2 rounded-xl border border-border bg-field px-3 text-sm">
        <Search className="size-4 text-muted" aria-hidden="true" />
        <input
          className="flex-1 bg-transparent outline-none"
          placeholder="Search manufacturers..."
          aria-label="Search manufacturers..."
          value={list.query}
          onChange={(event) => list.setQuery(event.target.value)}
        />
      </label>
      <DataTable
        id="makes-table"
        columns={columns}
        data={shown}
        keyExtractor={(make) => make._id}
        isLoading={searchingText ? list.searching && !list.results : list.isFetching && list.rows.length === 0}
        emptyMessage={searchingText ? "No manufacturers found for your search." : "No manufacturers yet. Add one above."}
        tableEnd={
          !searchingText && list.hasMore ? (
            <InfiniteLoader loadMore={() => void list.loadMore()} hasMore={list.hasMore} isFetching={list.isFetching} />
          ) : null
        }
      />
      {onClose ? (
        <div className="flex justify-end">
          <Button variant="secondary" onPress={onClose}>
            Close
          </Button>
        </div>
      ) : null}
    </div>
  );
}
