import { Button, PageShell } from "@/shared/kit";
import { SearchBox } from "@/features/parties";
import { InfiniteLoader } from "@/shared/pickers";
import { DataTable, type ColumnDescriptor } from "@/shared/table";
import type { SupplierRow } from "./supplierRequests";
import { useSuppliersPage } from "./useSuppliersPage";

/** Suppliers: the list with its search, and the add, edit and contacts actions. */
export default function SuppliersPage() {
  const { search, list, countLabel, can, addSupplier, editSupplier, openContacts } = useSuppliersPage();

  const columns: ColumnDescriptor<SupplierRow>[] = [{ key: "name", label: "Supplier Name" }];
  if (can.edit) {
    columns.push({
      key: "edit",
      label: "Edit",
      render: (row) => (
        <Button size="sm" variant="secondary" onPress={() => void editSupplier(row)}>
          Edit
        </Button>
      ),
    });
  }
  columns.push({
    key: "contactPerson",
    label: "Contact Person",
    render: (row) => (
      <Button size="sm" variant="secondary" onPress={() => openContacts(row)}>
        {can.edit || can.add ? "Update Contacts" : "View Contacts"}
      </Button>
    ),
  });

  return (
    <PageShell
      title={
        <>
          Suppliers <span className="ml-2 text-base font-normal text-muted">{countLabel}</span>
        </>
      }
      subtitle="Manage your supplier records"
      actions={
        <>
          <SearchBox value={search.value} onChange={search.setValue} placeholder="Search suppliers..." />
          {can.add ? <Button onPress={() => void addSupplier()}>Add Supplier</Button> : null}
        </>
      }
    >
      <DataTable
        id="supplier-table"
        columns={columns}
        data={list.rows}
        keyExtractor={(row) => row._id}
        isLoading={!list.loadedOnce}
        emptyMessage="No suppliers yet. Add one to get started."
        tableEnd={list.isSearching ? null : <InfiniteLoader loadMore={list.loadMore} hasMore={list.hasMore} isFetching={list.isFetching} />}
      />
    </PageShell>
  );
}
