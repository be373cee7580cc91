import type { ContextMenuItem } from "@/core/contextMenu";
import { showModalImperative } from "@/core/modals";
import { InfiniteLoader } from "@/shared/pickers";
import { DataTable, type ColumnDescriptor } from "@/shared/table";
import { BulkFollowUpSendModal, type FollowUpSendTarget } from "./BulkFollowUpSendModal";
import { FollowUpSelectionBar } from "./FollowUpSelectionBar";
import type { FollowUpSelection } from "./useFollowUpSelection";

type FollowUpList<Row> = { rows: Row[]; hasMore: boolean; isFetching: boolean; loadMore: () => void; reload: () => void };

type FollowUpTableProps<Row extends { _id: string }> = {
  id: string;
  columns: ColumnDescriptor<Row>[];
  list: FollowUpList<Row>;
  selection: FollowUpSelection;
  emptyMessage: string;
  contextMenu: (row: Row) => ContextMenuItem[];
  /** Set for users who may send: adds the "Select" column and the send button. */
  sendTarget?: FollowUpSendTarget;
};

/** A follow-up list: the table, the next pages as it scrolls, the checkboxes and the bulk send. */
export function FollowUpTable<Row extends { _id: string }>({
  id,
  columns,
  list,
  selection,
  emptyMessage,
  contextMenu,
  sendTarget,
}: FollowUpTableProps<Row>) {
  const selectColumn: ColumnDescriptor<Row> = {
    key: "actions",
    label: "Select",
    render: (row) => (
      <input type="checkbox" aria-label="Select for follow-up" checked={selection.selected.has(row._id)} onChange={() => selection.toggle(row._id)} />
    ),
  };

  const send = async () => {
    if (!sendTarget) return;
    const ids = [...selection.selected];
    const queued = await showModalImperative<boolean>((resolve) => <BulkFollowUpSendModal ids={ids} target={sendTarget} onClose={resolve} />, {
      size: "lg",
      closeOnBackdropClick: false,
    });
    if (!queued) return;
    selection.clear();
    list.reload();
  };

  return (
    <>
      <DataTable
        id={id}
        columns={sendTarget ? [...columns, selectColumn] : columns}
        data={list.rows}
        keyExtractor={(row) => row._id}
        isLoading={list.isFetching && list.rows.length === 0}
        emptyMessage={emptyMessage}
        contextMenuConfig={(row) => contextMenu(row)}
        tableEnd={<InfiniteLoader loadMore={list.loadMore} hasMore={list.hasMore} isFetching={list.isFetching} />}
      />
      <FollowUpSelectionBar count={selection.selected.size} onClear={selection.clear} onSend={sendTarget ? () => void send() : undefined} />
    </>
  );
}
