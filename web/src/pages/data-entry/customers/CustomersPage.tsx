import { Button, PageShell } from "@/shared/kit";
import { SearchBox } from "@/features/parties";
import { InfiniteLoader } from "@/shared/pickers";
import { DataTable, type ColumnDescriptor } from "@/shared/table";
import type { CustomerRow } from "./customerRequests";
import { useCustomersPage } from "./useCustomersPage";

/** Customers: the list with its search, and the add, edit, contacts and delete actions. */
export default function CustomersPage() {
  const { search, list, countLabel, can, addCustomer, editCustomer, deleteCustomer, openContacts } = useCustomersPage();

  const columns: ColumnDescriptor<CustomerRow>[] = [{ key: "customerName", label: "Customer Name" }];
  if (can.edit) {
    columns.push({
      key: "edit",
      label: "Edit",
      render: (row) => (
        <Button size="sm" variant="secondary" onPress={() => void editCustomer(row)}>
          Edit
        </Button>
      ),
    });
  }
  if (can.viewContacts) {
    columns.push({
      key: "contactPerson",
      label: "Contact Person",
      render: (row) => (
        <Button size="sm" variant="secondary" onPress={() => openContacts(row)}>
          {can.changeContacts ? "Update Contacts" : "View Contacts"}
        </Button>
      ),
    });
  }
  if (can.delete) {
    columns.push({
      key: "delete",
      label: "Delete",
      render: (row) => (
        <Button size="sm" variant="danger" onPress={() => void deleteCustomer(row)}>
          Delete
        </Button>
      ),
    });
  }

  return (
    <PageShell
      title={
        <>
          Customers <span className="ml-2 text-base font-normal text-muted">{countLabel}</span>
        </>
      }
      subtitle="Manage your customer records"
      actions={
        <>
          <SearchBox value={search.value} onChange={search.setValue} placeholder="Search customers..." />
          {can.add ? <Button onPress={() => void addCustomer()}>Add Customer</Button> : null}
        </>
      }
    >
      <DataTable
        id="customer-table"
        columns={columns}
        data={list.rows}
        keyExtractor={(row) => row._id}
        isLoading={!list.loadedOnce}
        emptyMessage="No customers yet. Add one to get started."
        tableEnd={list.isSearching ? null : <InfiniteLoader loadMore={list.loadMore} hasMore={list.hasMore} isFetching={list.isFetching} />}
      />
    </PageShell>
  );
}
