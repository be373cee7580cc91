import { Trash2 } from "lucide-react";
import { closeAllModalsAndNavigate, showModalImperative, type ModalResolve } from "@/core/modals";
import { globalLoader } from "@/core/loader";
import { formatDate } from "@/shared/format/dates";
import { Button } from "@/shared/kit/Button";
import { ConfirmDialog } from "@/shared/kit/ConfirmDialog";
import { showToast } from "@/shared/kit/showToast";
import { DataTable } from "@/shared/table/DataTable";
import type { ColumnDescriptor } from "@/shared/table/columnTypes";
import { deleteDraft, type DraftRow } from "./draftRequests";
import { DRAFTS_PER_PAGE, useDraftPages } from "./useDraftPages";

export type DraftsModalProps = {
  /** Closes the modal ("Continue" closes every modal itself before it navigates). */
  res?: ModalResolve<void>;
};

/** "Are you sure you want to delete this draft for <customer>? …", leaving the customer out when there is none. */
export const deleteDraftQuestion = (customer: string | undefined) =>
  `Are you sure you want to delete this draft${customer?.trim() ? ` for ${customer.trim()}` : ""}? This cannot be undone.`;

const upper = (name: string | undefined) => (name ?? "").toUpperCase();

async function confirmAndDelete(draft: DraftRow, afterDelete: () => void) {
  const confirmed = await showModalImperative<boolean>(
    (res) => (
      <ConfirmDialog
        title="Delete Draft"
        description={deleteDraftQuestion(draft.nameOfCustomer)}
        confirmLabel="Delete"
        cancelLabel="Cancel"
        danger
        res={res}
      />
    ),
    { size: "md" },
  );
  if (!confirmed) return;
  const token = globalLoader.show("Deleting Draft", "Removing draft…");
  const result = await deleteDraft(draft._id);
  globalLoader.hide(token);
  if (!result.ok) return void showToast("Failed to delete draft", { variant: "danger" });
  showToast("Draft deleted", { variant: "success" });
  afterDelete();
}

function draftColumns(reload: () => void): ColumnDescriptor<DraftRow>[] {
  return [
    { key: "customer", label: "Customer", render: (draft) => draft.nameOfCustomer || "—" },
    { key: "contactPerson", label: "Contact Person", render: (draft) => draft.nameOfContactPerson || "—" },
    {
      key: "products",
      label: "Products",
      render: (draft) =>
        (draft.products ?? [])
          .map((line) => line.nameOfProductCode ?? "")
          .filter(Boolean)
          .join(", ") || "—",
    },
    {
      key: "qty",
      label: "Qty",
      render: (draft) =>
        (draft.products ?? [])
          .map((line) => [line.quantity, line.nameOfUnit].filter((part) => part !== undefined && part !== "").join(" "))
          .filter(Boolean)
          .join(", ") || "—",
    },
    { key: "date", label: "Date", render: (draft) => formatDate(draft.createdAt) },
    { key: "createdBy", label: "Created By", render: (draft) => upper(draft.nameOfCreatedBy) },
    { key: "updatedBy", label: "Updated By", render: (draft) => upper(draft.nameOfUpdatedBy) },
    {
      key: "actions",
      label: "Actions",
      render: (draft) => (
        <span className="flex items-center gap-2">
          <Button size="sm" onPress={() => void closeAllModalsAndNavigate(`/enquiry/draft/continue/${draft._id}`)}>
            Continue
          </Button>
          <Button size="sm" variant="danger-soft" isIconOnly aria-label="Delete draft" onPress={() => void confirmAndDelete(draft, reload)}>
            <Trash2 className="size-4" aria-hidden />
          </Button>
        </span>
      ),
    },
  ];
}

/** "Enquiry Drafts": the drafts the service saved (from mail, say), to continue or delete. */
export function DraftsModal(_props: DraftsModalProps) {
  const drafts = useDraftPages();
  return (
    <div className="flex flex-col gap-4 p-6">
      <h2 className="text-xl font-semibold">Enquiry Drafts</h2>
      <DataTable
        columns={draftColumns(drafts.reload)}
        data={drafts.rows}
        keyExtractor={(draft) => draft._id}
        isLoading={drafts.status === "loading"}
        emptyMessage={drafts.status === "failed" ? "Error loading drafts" : "No drafts saved yet"}
        pagination={
          drafts.pages > 1 ? { currentPage: drafts.page, totalPages: drafts.pages, pageSize: DRAFTS_PER_PAGE, onPageChange: drafts.goTo } : undefined
        }
      />
    </div>
  );
}
