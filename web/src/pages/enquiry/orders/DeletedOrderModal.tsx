import { Popover } from "@heroui/react";
import { EllipsisVertical } from "lucide-react";
import { useEffect, useState, type ReactNode } from "react";
import { showModalImperative, type ModalResolve } from "@/core/modals";
import { formatDate, formatDateLong } from "@/shared/format";
import { CloseFooter, ConfirmDialog, showToast } from "@/shared/kit";
import { MenuAction } from "@/shared/filters";
import { DeletedOrderDeliveriesModal } from "./DeletedOrderDeliveriesModal";
import { contactName, deletedByName, fetchDeletedOrder, purgeOrder, restoreOrder, type DeletedOrder } from "./deletedOrderRequests";
import { StatusChip } from "../shared/orderChips";

export type DeletedOrderModalProps = {
  orderId: string;
  mayRestore: boolean;
  mayPurge: boolean;
  /** Called after a restore or a purge, before the modal closes. */
  onChanged: () => void;
  res: ModalResolve;
};

function Card({ title, rows }: { title: string; rows: Array<[string, ReactNode]> }) {
  return (
    <section className="rounded-2xl border border-border p-4">
      <h3 className="mb-2 text-sm font-semibold">{title}</h3>
      <dl className="grid grid-cols-[auto_1fr] gap-x-4 gap-y-1 text-sm">
        {rows.map(([label, value]) => (
          <div key={label} className="contents">
            <dt className="text-muted">{label}</dt>
            <dd>{value || "—"}</dd>
          </div>
        ))}
      </dl>
    </section>
  );
}

const ask = (title: string, description: string, confirmLabel: string, danger = false) =>
  showModalImperative<boolean>(
    (res) => <ConfirmDialog title={title} description={description} confirmLabel={confirmLabel} cancelLabel="Cancel" danger={danger} res={res} />,
    {
      size: "sm",
    },
  );

/** One deleted order, read-only, with its delivery history, restore and purge. */
export function DeletedOrderModal({ orderId, mayRestore, mayPurge, onChanged, res }: DeletedOrderModalProps) {
  const [order, setOrder] = useState<DeletedOrder | null | undefined>(undefined);
  const [busy, setBusy] = useState(false);

  useEffect(() => {
    void fetchDeletedOrder(orderId).then((result) => {
      if (result.ok) return setOrder(result.data ?? null);
      if (result.status === 404) return setOrder(null);
      showToast("Failed to load order", { variant: "danger" });
      setOrder(null);
    });
  }, [orderId]);

  if (order === undefined) return <p className="p-6">Loading…</p>;
  if (order === null)
    return (
      <div className="flex flex-col gap-4 p-6">
        <p>Order not found</p>
        <CloseFooter onClose={() => res()} />
      </div>
    );

  const customerName = order.idOfCustomer?.customerName || "Order";
  const run = async (action: () => ReturnType<typeof restoreOrder>, done: string, failed: (status?: number) => string) => {
    setBusy(true);
    const result = await action();
    setBusy(false);
    if (!result.ok) return void showToast(failed(result.status), { variant: "danger" });
    showToast(done, { variant: "success" });
    onChanged();
    res();
  };
  const restore = async () => {
    if (!(await ask("Restore Order", "Restore this order back to the active orders list?", "Restore"))) return;
    await run(
      () => restoreOrder(orderId),
      "Order restored",
      () => "Failed to restore order",
    );
  };
  const purge = async () => {
    if (!(await ask("Permanently Delete Order", "Permanently delete this order? This cannot be undone.", "Delete Permanently", true))) return;
    await run(
      () => purgeOrder(orderId),
      "Order permanently deleted",
      (status) => (status === 409 ? "Return all delivered stock before permanent deletion" : "Failed to delete order"),
    );
  };
  const showDeliveries = () =>
    void showModalImperative((close) => <DeletedOrderDeliveriesModal orderId={orderId} customerName={customerName} res={close} />, { size: "2xl" });

  const contact = order.idOfContactPerson;
  return (
    <div className="flex flex-col gap-4 p-6">
      <header className="flex items-start justify-between gap-3">
        <div>
          <h2 className="flex items-center gap-2 text-xl font-semibold">
            {customerName} <StatusChip tone="danger">Deleted</StatusChip>
          </h2>
          {order.enquiryNo ? <p className="text-sm text-muted">Enquiry ref: {order.enquiryNo}</p> : null}
        </div>
        <Popover>
          <Popover.Trigger aria-label="Deleted order menu" className="inline-flex">
            <span className="inline-flex items-center rounded-lg border border-border px-3 py-2 hover:bg-default/60">
              <EllipsisVertical className="size-4" aria-hidden />
            </span>
          </Popover.Trigger>
          <Popover.Content placement="bottom end" className="min-w-[260px]">
            <Popover.Dialog aria-label="Deleted order menu" className="p-1">
              <MenuAction label="View Delivery History" description="Read-only delivery records" onPress={showDeliveries} />
              {mayRestore ? (
                <MenuAction label="Restore Order" description="Move back to active orders" disabled={busy} onPress={() => void restore()} />
              ) : null}
              {mayPurge ? (
                <MenuAction label="Delete Permanently" description="Cannot be undone" danger disabled={busy} onPress={() => void purge()} />
              ) : null}
            </Popover.Dialog>
          </Popover.Content>
        </Popover>
      </header>
      <div className="grid grid-cols-1 gap-4 md:grid-cols-2">
        <Card
          title="Customer"
          rows={[
            ["Name", order.idOfCustomer?.customerName],
            ["GST", order.idOfCustomer?.gstNumber],
          ]}
        />
        <Card
          title="Contact Person"
          rows={[
            ["Name", contactName(order)],
            ...(contact?.email ? [["Email", contact.email] as [string, ReactNode]] : []),
            ...(contact?.phoneNumber ? [["Phone", contact.phoneNumber] as [string, ReactNode]] : []),
          ]}
        />
        <Card
          title="Order Info"
          rows={[
            ["Delivery Status", order.isDelivered ? "Delivered" : "Pending"],
            ["Created", formatDateLong(order.createdAt)],
          ]}
        />
        {order.po ? (
          <Card
            title="Purchase Order"
            rows={[
              ["PO Number", order.po.poNumber],
              ["PO Date", formatDate(order.po.poDate)],
            ]}
          />
        ) : null}
        <Card
          title="Deletion Info"
          rows={[
            ["Deleted At", formatDateLong(order.deletedAt)],
            ["Deleted By", deletedByName(order)],
          ]}
        />
      </div>
    </div>
  );
}
