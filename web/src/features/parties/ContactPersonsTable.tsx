import type { ReactNode } from "react";
import { Button, CopyTooltip } from "@/shared/kit";
import { InfiniteLoader } from "@/shared/pickers";
import { DataTable, type ColumnDescriptor } from "@/shared/table";

export type ContactPersonListRow = { _id: string; email?: string; phoneNumber?: string; post?: string };

export type ContactPersonsTableProps<Row extends ContactPersonListRow> = {
  id: string;
  emptyMessage: string;
  nameOf: (row: Row) => ReactNode;
  list: {
    rows: Row[];
    loadedOnce: boolean;
    isSearching: boolean;
    hasMore: boolean;
    isFetching: boolean;
    loadMore: () => void;
  };
  /** Shown when set: the row's Edit and Delete actions. */
  onEdit?: (row: Row) => void;
  onDelete?: (row: Row) => void;
};

/** A contact-persons list: name, phone, email (a click copies it), post, and the allowed actions. */
export function ContactPersonsTable<Row extends ContactPersonListRow>({
  id,
  emptyMessage,
  nameOf,
  list,
  onEdit,
  onDelete,
}: ContactPersonsTableProps<Row>) {
  const columns: ColumnDescriptor<Row>[] = [
    { key: "name", label: "Name", render: nameOf },
    { key: "phoneNumber", label: "Phone" },
    { key: "email", label: "Email", render: (row) => (row.email ? <CopyTooltip copyText={row.email}>{row.email}</CopyTooltip> : null) },
    { key: "post", label: "Post" },
  ];
  if (onEdit) {
    columns.push({
      key: "edit",
      label: "Edit",
      render: (row) => (
        <Button size="sm" variant="secondary" onPress={() => onEdit(row)}>
          Edit
        </Button>
      ),
    });
  }
  if (onDelete) {
    columns.push({
      key: "delete",
      label: "Delete",
      render: (row) => (
        <Button size="sm" variant="danger" onPress={() => onDelete(row)}>
          Delete
        </Button>
      ),
    });
  }
  return (
    <DataTable
      id={id}
      columns={columns}
      data={list.rows}
      keyExtractor={(row) => row._id}
      isLoading={!list.loadedOnce}
      emptyMessage={emptyMessage}
      tableEnd={list.isSearching ? null : <InfiniteLoader loadMore={list.loadMore} hasMore={list.hasMore} isFetching={list.isFetching} />}
    />
  );
}
