import { useCallback, useEffect, useState } from "react";
import type { ModalResolve } from "@/core/modals";
import { formatDate } from "@/shared/format";
import { Button, CloseFooter, showToast } from "@/shared/kit";
import { openRegisteredModal } from "@/features/sales/sourcingModalRegistry";
import { DataTable, type ColumnDescriptor } from "@/shared/table";
import { fetchAttachableDeliveryNotes, type LinkedDeliveryNote } from "./deliveryHistoryRequests";
import { productNamesText } from "./deliveryTexts";

export type AttachChallanModalProps = { orderId: string; res: ModalResolve };

const changedNote = (closedWith: unknown) =>
  typeof closedWith === "object" && closedWith !== null && (closedWith as { mutated?: unknown }).mutated === true;

/**
 * "Attach Delivery Note": the approved notes of the order's customer that fit the order fully. A note
 * is linked from its own view; once that view changed something this closes with { mutated: true }.
 */
export function AttachChallanModal({ orderId, res }: AttachChallanModalProps) {
  const [notes, setNotes] = useState<LinkedDeliveryNote[] | undefined>(undefined);

  const load = useCallback(async () => {
    const result = await fetchAttachableDeliveryNotes(orderId);
    if (!result.ok) showToast(result.message, { variant: "danger" });
    setNotes(result.ok ? result.data : []);
  }, [orderId]);

  useEffect(() => {
    void load();
  }, [load]);

  const view = async (challanId: string) => {
    const closedWith = await openRegisteredModal("DeliveryChallanViewModal", { challanId, salesOrderId: orderId }, { size: "cover" });
    if (changedNote(closedWith)) return res({ mutated: true });
    void load();
  };

  const columns: ColumnDescriptor<LinkedDeliveryNote>[] = [
    { key: "number", label: "Note No", render: (note) => note.challanNumber || "—" },
    { key: "date", label: "Note Date", render: (note) => formatDate(note.challanDate) },
    { key: "products", label: "Products", render: (note) => productNamesText(note.productNames) },
    { key: "qty", label: "Qty", render: (note) => String(note.totalQuantity ?? "—") },
    {
      key: "view",
      label: "View",
      render: (note) => (
        <Button size="sm" variant="secondary" onPress={() => void view(note._id)}>
          View
        </Button>
      ),
    },
  ];

  return (
    <div className="flex flex-col gap-4 p-6">
      <div>
        <h2 className="text-xl font-semibold">Attach Delivery Note</h2>
        <p className="text-sm text-muted">Approved delivery notes for this customer that fully fit this order.</p>
      </div>
      {notes === undefined ? (
        <p className="text-sm text-muted">Loading…</p>
      ) : notes.length === 0 ? (
        <p className="text-sm text-muted">No attachable delivery notes for this order.</p>
      ) : (
        <DataTable
          id="attach-challan-table"
          columns={columns}
          data={notes}
          keyExtractor={(note) => note._id}
          emptyMessage="No attachable delivery notes."
        />
      )}
      <CloseFooter onClose={() => res()} />
    </div>
  );
}
