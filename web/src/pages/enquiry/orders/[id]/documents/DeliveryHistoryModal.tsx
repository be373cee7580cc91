import type { ModalResolve } from "@/core/modals";
import { CloseFooter, PageTabs } from "@/shared/kit";
import { hasPermission, usePerm } from "@/shared/permissions";
import { openRegisteredModal } from "@/features/sales/sourcingModalRegistry";
import { DeliveryEntriesTable } from "./DeliveryEntriesTable";
import { LinkedDeliveryNotesTable } from "./LinkedDeliveryNotesTable";
import { useDeliveryHistory, type HistoryTab } from "./useDeliveryHistory";

export type DeliveryHistoryModalProps = { orderId: string; customerName?: string; res: ModalResolve };

const ENTRY_TABS = [
  { key: "all", label: "All" },
  { key: "pending", label: "Pending" },
  { key: "approved", label: "Approved" },
  { key: "rejected", label: "Rejected" },
];

/** "Delivery History": an order's delivery and return entries by status and, for those who see them, its linked delivery notes. */
export function DeliveryHistoryModal({ orderId, customerName, res }: DeliveryHistoryModalProps) {
  const permissions = usePerm();
  const mayApprove =
    hasPermission(permissions, "delivery.approveDeliverStockRequest") || hasPermission(permissions, "delivery.approveReturnStockRequest");
  const seesNotes = hasPermission(permissions, "admin.isAdmin") || hasPermission(permissions, "delivery.seeDeliveryChallans");
  const { tab, setTab, entries, total, notes, reload } = useDeliveryHistory(orderId);
  const tabs = seesNotes ? [...ENTRY_TABS, { key: "notes", label: "Delivery Notes" }] : ENTRY_TABS;

  const viewEntry = async (deliveryId: string) => {
    await openRegisteredModal(
      "DeliveryApprovalView",
      { deliveryId, canApprove: mayApprove, canReject: mayApprove, showOpenOrder: false },
      { size: "2xl" },
    );
    reload();
  };
  const openNote = async (challanId: string) => {
    await openRegisteredModal("DeliveryChallanViewModal", { challanId, salesOrderId: orderId }, { size: "cover" });
    reload();
  };

  const list = tab === "notes" ? notes : entries;
  return (
    <div className="flex flex-col gap-4 p-6">
      <div>
        <h2 className="text-xl font-semibold">Delivery History</h2>
        <p className="text-sm text-muted">
          {customerName ? `${customerName} · ` : ""}
          {total} {total === 1 ? "entry" : "entries"}
        </p>
      </div>
      <PageTabs tabs={tabs} active={tab} onChange={(key) => setTab(key as HistoryTab)} />
      {list === undefined ? (
        <p className="text-sm text-muted">Loading…</p>
      ) : tab === "notes" ? (
        <LinkedDeliveryNotesTable notes={notes ?? []} onOpen={(note) => void openNote(note._id)} />
      ) : (
        <DeliveryEntriesTable entries={entries ?? []} onView={(entry) => void viewEntry(entry._id)} />
      )}
      <CloseFooter onClose={() => res()} />
    </div>
  );
}
