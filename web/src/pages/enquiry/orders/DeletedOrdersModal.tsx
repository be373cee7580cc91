import { hasPermission } from "@vornhal/model/permissions";
import { useCallback, useEffect, useState } from "react";
import { showModalImperative, type ModalResolve } from "@/core/modals";
import { formatDateLong } from "@/shared/format";
import { Button, CloseFooter, showToast } from "@/shared/kit";
import { usePerm } from "@/shared/permissions";
import { DataTable, type ColumnDescriptor } from "@/shared/table";
import { DeletedOrderModal } from "./DeletedOrderModal";
import { contactName, deletedByName, fetchDeletedOrders, type DeletedOrder } from "./deletedOrderRequests";

type Props = { onChanged: () => void; res: ModalResolve };

/** Deleted orders, 20 at a time with "Load More"; each opens to be inspected, restored or purged. */
export function DeletedOrdersModal({ onChanged, res }: Props) {
  const permissions = usePerm();
  const [orders, setOrders] = useState<DeletedOrder[] | undefined>(undefined);
  const [total, setTotal] = useState(0);
  const [page, setPage] = useState(0);
  const [pages, setPages] = useState(0);
  const [loading, setLoading] = useState(false);

  const load = useCallback(async (target: number, keep: DeletedOrder[]) => {
    setLoading(true);
    const result = await fetchDeletedOrders(target);
    setLoading(false);
    if (!result.ok) {
      showToast("Failed to load deleted orders", { variant: "danger" });
      setOrders(keep);
      return;
    }
    setOrders([...keep, ...(result.data?.docs ?? [])]);
    setTotal(result.data?.total ?? 0);
    setPages(result.data?.pages ?? 0);
    setPage(target);
  }, []);

  useEffect(() => void load(1, []), [load]);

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
      void load(1, []);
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
      {page > 0 && page < pages ? (
        <Button variant="secondary" isDisabled={loading} onPress={() => void load(page + 1, orders ?? [])}>
          {loading ? "Loading…" : "Load More"}
        </Button>
      ) : null}
      <CloseFooter onClose={() => res()} />
    </div>
  );
}
