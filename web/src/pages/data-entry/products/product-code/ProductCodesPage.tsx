import { useParams } from "react-router-dom";
import { useModal } from "@/core/modals";
import { Button, PageShell } from "@/shared/kit";
import { openAttachmentsModal } from "@/features/masterRecords";
import { hasPermission } from "@vornhal/model/permissions";
import { useSmartBack } from "@/shared/pageUtils";
import { usePerm } from "@/shared/permissions";
import { InfiniteLoader } from "@/shared/pickers";
import { DataTable, type ColumnDescriptor } from "@/shared/table";
import { confirmAndDelete } from "@/features/whereUsed";
import { productDeleteTexts } from "../../shared/products/productDeleteTexts";
import { productCodeRequests, type NamedRow } from "../../shared/products/productRequests";
import { RowButton } from "../../shared/products/RowButton";
import { ProductCodeEditor } from "./ProductCodeEditor";
import { useProductCodes } from "./useProductCodes";

/** "Product Codes" of one head (`:id`): list, search, add, edit or view, documents and delete. */
export default function ProductCodesPage() {
  const { id: headId = "" } = useParams();
  const { head, search, list: codes } = useProductCodes(headId);
  const tree = usePerm();
  const can = (path: Parameters<typeof hasPermission>[1]) => hasPermission(tree, path);
  const canEdit = can("database.editProductCode");
  const canView = can("database.viewProductCodeList");
  const { showModal } = useModal();
  const back = useSmartBack("/data-entry/products");

  const openEditor = async (codeId?: string, readOnly = false) => {
    if (!head) return;
    const saved = await showModal<boolean>(
      (res) => (
        <ProductCodeEditor
          codeId={codeId}
          headId={headId}
          head={head.rules}
          headName={head.name}
          headDescriptionState={head.descriptionState}
          readOnly={readOnly}
          res={res}
        />
      ),
      { size: "xl", closeOnBackdropClick: false },
    );
    if (saved) codes.reload();
  };
  const remove = async (code: NamedRow) => {
    const name = code.name ?? "";
    const deleted = await confirmAndDelete({
      ...productDeleteTexts("Product Code", name),
      target: "ProductCode",
      id: code._id,
      name,
      callDelete: () => productCodeRequests.remove(code._id),
    });
    if (deleted) codes.reload();
  };

  const columns: ColumnDescriptor<NamedRow>[] = [{ key: "name", label: "Name", render: (row) => row.name ?? "" }];
  if (canEdit) columns.push({ key: "edit", label: "Edit", render: (row) => <RowButton label="Edit" onPress={() => void openEditor(row._id)} /> });
  else if (canView)
    columns.push({ key: "view", label: "View", render: (row) => <RowButton label="View" onPress={() => void openEditor(row._id, true)} /> });
  if (canEdit) {
    columns.push({
      key: "documents",
      label: "Documents",
      render: (row) => <RowButton label="Documents" onPress={() => void openAttachmentsModal({ entityType: "product-code", entityId: row._id })} />,
    });
  }
  if (can("database.deleteProductCode")) {
    columns.push({ key: "delete", label: "Delete", render: (row) => <RowButton label="Delete" danger onPress={() => void remove(row)} /> });
  }

  return (
    <PageShell
      title={
        <span className="flex flex-col gap-1">
          <button type="button" className="self-start text-sm font-normal text-muted hover:text-foreground" onClick={back}>
            {"< Back"}
          </button>
          Product Codes
        </span>
      }
      subtitle={`Product Head : ${head ? head.name : "Loading..."}`}
      actions={
        can("database.addProductCode") ? (
          <Button isDisabled={!head} onPress={() => void openEditor()}>
            + Add Product Code
          </Button>
        ) : null
      }
    >
      <div className="mb-4">
        <input
          type="search"
          className="h-10 w-full max-w-md rounded-xl border border-border bg-field px-3 text-sm outline-none focus:border-accent"
          placeholder="Search product codes..."
          aria-label="Search product codes"
          value={search.value}
          onChange={(event) => search.setValue(event.target.value)}
        />
      </div>
      <DataTable
        id="product-code-display"
        columns={columns}
        data={codes.rows}
        keyExtractor={(row) => row._id}
        isLoading={!codes.loadedOnce}
        emptyMessage="No product codes yet. Add one to get started."
      />
      {codes.isSearching ? null : <InfiniteLoader loadMore={codes.loadMore} hasMore={codes.hasMore} isFetching={codes.isFetching} />}
    </PageShell>
  );
}
