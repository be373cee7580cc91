import { useNavigate } from "react-router-dom";
import { useModal } from "@/core/modals";
import { Button, PageShell } from "@/shared/kit";
import { openAttachmentsModal } from "@/features/masterRecords";
import { hasPermission } from "@vornhal/model/permissions";
import { loadedCountLabel } from "@/shared/pageUtils";
import { usePerm } from "@/shared/permissions";
import { InfiniteLoader } from "@/shared/pickers";
import { DataTable, TableUIDropdown, type ColumnDescriptor } from "@/shared/table";
import { confirmAndDelete } from "@/features/whereUsed";
import { productDeleteTexts } from "../shared/products/productDeleteTexts";
import { productHeadRequests, type NamedRow } from "../shared/products/productRequests";
import { RowButton } from "../shared/products/RowButton";
import { ProductHeadForm } from "./ProductHeadForm";
import { TransferCodeDialog } from "./TransferCodeDialog";
import { useProductHeadList } from "./useProductHeadList";

const TABLE_ID = "product-head-table";

/** "Product Heads": the firm's product categories, their codes, documents and code transfers. */
export default function ProductHeadsPage() {
  const { search, list } = useProductHeadList();
  const tree = usePerm();
  const can = (path: Parameters<typeof hasPermission>[1]) => hasPermission(tree, path);
  const canAdd = can("database.addProductHead");
  const canEditHead = can("database.editProductHead");
  const canDeleteHead = can("database.deleteProductHead");
  const canEditCode = can("database.editProductCode");
  const { showModal } = useModal();
  const navigate = useNavigate();

  const openForm = async (head?: NamedRow) => {
    const saved = await showModal<boolean>((res) => <ProductHeadForm _id={head?._id} name={head?.name} res={res} />, {
      size: "lg",
      closeOnBackdropClick: false,
    });
    if (saved) list.reload();
  };
  const openTransfer = async () => {
    const moved = await showModal<boolean>((res) => <TransferCodeDialog res={res} />, { size: "xl", closeOnBackdropClick: false });
    if (moved) list.reload();
  };
  const remove = async (head: NamedRow) => {
    const name = head.name ?? "";
    const deleted = await confirmAndDelete({
      ...productDeleteTexts("Product Head", name),
      target: "ProductHead",
      id: head._id,
      name,
      callDelete: () => productHeadRequests.remove(head._id),
    });
    if (deleted) list.reload();
  };

  const columns: ColumnDescriptor<NamedRow>[] = [
    { key: "name", label: "Product Head Name", render: (row) => row.name ?? "" },
    {
      key: "productCode",
      label: "Product Code",
      render: (row) => (
        <RowButton
          label={canEditCode ? "Update Product Code" : "View Product Code"}
          onPress={() => navigate(`/data-entry/products/product-code/${row._id}`)}
        />
      ),
    },
  ];
  if (canEditHead) {
    columns.push(
      { key: "edit", label: "Edit", render: (row) => <RowButton label="Edit" onPress={() => void openForm(row)} /> },
      {
        key: "documents",
        label: "Documents",
        render: (row) => <RowButton label="Documents" onPress={() => void openAttachmentsModal({ entityType: "product-head", entityId: row._id })} />,
      },
    );
  }
  if (canDeleteHead)
    columns.push({ key: "delete", label: "Delete", render: (row) => <RowButton label="Delete" danger onPress={() => void remove(row)} /> });

  // "0" while the first page loads, never "0+".
  const countText = loadedCountLabel(list.loadedCount, list.hasMore);

  return (
    <PageShell
      title={
        <span className="flex items-baseline gap-2">
          Product Heads <span className="text-base font-normal text-muted">{countText}</span>
        </span>
      }
      subtitle="Manage your product head records"
      actions={
        <>
          <TableUIDropdown idOfTable={TABLE_ID}>
            {canEditCode ? (
              <button
                type="button"
                className="flex w-full flex-col items-start rounded-lg px-3 py-2 text-left hover:bg-default/60"
                onClick={() => void openTransfer()}
              >
                <span className="text-sm font-medium">Transfer Code</span>
                <span className="text-xs text-muted">Move a product code to another head</span>
              </button>
            ) : null}
          </TableUIDropdown>
          {canAdd ? <Button onPress={() => void openForm()}>Add Product Head</Button> : null}
        </>
      }
    >
      <div className="mb-4">
        <input
          type="search"
          className="h-10 w-full max-w-md rounded-xl border border-border bg-field px-3 text-sm outline-none focus:border-accent"
          placeholder="Search product categories..."
          aria-label="Search product categories"
          value={search.value}
          onChange={(event) => search.setValue(event.target.value)}
        />
      </div>
      <DataTable
        id={TABLE_ID}
        columns={columns}
        data={list.rows}
        keyExtractor={(row) => row._id}
        isLoading={!list.loadedOnce}
        emptyMessage="No product heads yet. Add one to get started."
      />
      {list.isSearching ? null : <InfiniteLoader loadMore={list.loadMore} hasMore={list.hasMore} isFetching={list.isFetching} />}
    </PageShell>
  );
}
