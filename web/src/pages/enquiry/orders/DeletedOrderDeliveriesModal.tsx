import { useEffect, useState } from "react";
import type { ModalResolve } from "@/core/modals";
import { formatDateLong } from "@/shared/format";
import { Button, CloseFooter, showToast } from "@/shared/kit";
import { openSourcingModal } from "@/features/sales/sourcingModalRegistry";
import { DataTable, type ColumnDescriptor } from "@/shared/table";
import { approvalTone, StatusChip } from "../shared/orderChips";
import { fetchOrderDeliveries, type DeliveryEntryRow } from "./deletedOrderRequests";

type Props = { orderId: string; customerName: string; res: ModalResolve };

const columns: ColumnDescriptor<DeliveryEntryRow>[] = [
  {
    key: "products",
    label: "Products",
    render: (entry) =>
      (entry.products ?? [])
        .map((line) => line.productCodeName ?? "")
        .filter(Boolean)
        .join(", ") || "—",
  },
  { key: "status", label: "Status", render: (entry) => <StatusChip tone={approvalTone(entry.status)}>{entry.status ?? "—"}</StatusChip> },
  { key: "deliveredBy", label: "Delivered By", render: (entry) => entry.deliveredBy?.name || "—" },
  { key: "date", label: "Date", render: (entry) => formatDateLong(entry.createdAt) },
  {
    key: "view",
    label: "View",
    render: (entry) => (
      <Button
        size="sm"
        variant="secondary"
        onPress={() => void openSourcingModal("DeliveryApprovalView", { deliveryId: entry._id, readOnly: true }, { size: "2xl" })}
      >
        View
      </Button>
    ),
  },
];

/** The read-only delivery records of a deleted order. */
export function DeletedOrderDeliveriesModal({ orderId, customerName, res }: Props) {
  const [entries, setEntries] = useState<DeliveryEntryRow[] | undefined>(undefined);
  const [total, setTotal] = useState(0);
  useEffect(() => {
    void fetchOrderDeliveries(orderId).then((result) => {
      if (!result.ok) {
        showToast("Failed to load deliveries", { variant: "danger" });
        setEntries([]);
        return;
      }
      setEntries(result.data?.docs ?? []);
      setTotal(result.data?.total ?? 0);
    });
  }, [orderId]);
  return (
    <div className="flex flex-col gap-4 p-6">
      <div>
        <h2 className="text-xl font-semibold">Delivery History</h2>
        <p className="text-sm text-muted">
          {customerName} · {total} {total === 1 ? "entry" : "entries"}
        </p>
      </div>
      {entries === undefined ? (
        <p>Loading…</p>
      ) : (
        <DataTable
          id="deleted-order-deliveries"
          columns={columns}
          data={entries}
          keyExtractor={(entry) => entry._id}
          emptyMessage="No delivery records"
        />
      )}
      <CloseFooter onClose={() => res()} />
    </div>
  );
}
