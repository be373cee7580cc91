import { hasPermission } from "@vornhal/model/permissions";
import { showModalImperative, type ModalResolve } from "@/core/modals";
import { formatDateLong } from "@/shared/format";
import { Button, CloseFooter, showToast } from "@/shared/kit";
import { useInfiniteList, type ListPage } from "@/shared/pageUtils";
import { usePerm } from "@/shared/permissions";
import { DataTable, type ColumnDescriptor } from "@/shared/table";
import { DeletedOrderModal } from "./DeletedOrderModal";
import { contactName, deletedByName, fetchDeletedOrders, type DeletedOrder } from "./deletedOrderRequests";

type DeletedOrdersPage = { docs?: DeletedOrder[]; pages?: number } | null | undefined;

const readDeletedOrdersPage = (data: DeletedOrdersPage, _extras: unknown, page: number): ListPage<DeletedOrder> => ({
  rows: data?.docs ?? [],
  next: page + 1,
  hasMore: page < (data?.pages ?? 0),
});

type Props = { onChanged: () => void; res: ModalResolve };

/** Deleted orders, 20 at a time with "Load More"; each opens to be inspected, restored or purged. */
export function DeletedOrdersModal({ onChanged, res }: Props) {
  const permissions = usePerm();
  const list = useInfiniteList({
    first: 1,
    fetchPage: fetchDeletedOrders,
    readPage: readDeletedOrdersPage,
    onFailure: () => showToast("Failed to load deleted orders", { variant: "danger" }),
  });
  const orders = list.loadedOnce ? list.rows : undefined;
  const total = list.lastReply?.data?.total ?? 0;

  const open = async (order: DeletedOrder) => {
    let changed = false;
    await showModalImperative(
      (close) => (
        <DeletedOrderModal
          orderId={order._id}
          mayRestore={hasPermission(permissions, "sales.restoreDeleteOrders")}
          mayPurge={hasPermission(permissions, "sales.deletePermanently")}
          onChanged={() => (changed = true)}
          res={close}
        />
      ),
      { size: "2xl" },
    );
    if (changed) {
      onChanged();
      list.reload();
    }
  };

  const columns: ColumnDescriptor<DeletedOrder>[] = [
    { key: "customer", label: "Customer", render: (order) => order.idOfCustomer?.customerName || "—" },
    { key: "contactPerson", label: "Contact Person", render: (order) => contactName(order) || "—" },
    { key: "deletedAt", label: "Deleted At", render: (order) => formatDateLong(order.deletedAt) },
    { key: "deletedBy", label: "Deleted By", render: deletedByName },
    {
      key: "view",
      label: "View",
      render: (order) => (
        <Button size="sm" variant="secondary" onPress={() => void open(order)}>
          View
        </Button>
      ),
    },
  ];

  return (
    <div className="flex flex-col gap-4 p-6">
      <div>
        <h2 className="text-xl font-semibold">Deleted Orders</h2>
        <p className="text-sm text-muted">
          {total} deleted {total === 1 ? "order" : "orders"}
        </p>
      </div>
      {orders === undefined ? (
        <p>Loading…</p>
      ) : (
        <DataTable id="deleted-orders-table" columns={columns} data={orders} keyExtractor={(order) => order._id} emptyMessage="No deleted orders" />
      )}
      {list.loadedOnce && list.hasMore ? (
        <Button variant="secondary" isDisabled={list.isFetching} onPress={list.loadMore}>
          {list.isFetching ? "Loading…" : "Load More"}
        </Button>
      ) : null}
      <CloseFooter onClose={() => res()} />
    </div>
  );
}
