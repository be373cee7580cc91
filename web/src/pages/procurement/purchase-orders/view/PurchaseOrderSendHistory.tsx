import type { ModalResolve } from "@/core/modals";
import { NotYetAvailableModal } from "./NotYetAvailableModal";

export type PurchaseOrderSendHistoryProps = { purchaseOrderId: string; res: ModalResolve };

/** Every queued mail of a purchase order with its outcome, its files, and a retry for a failed one. */
export function PurchaseOrderSendHistory({ res }: PurchaseOrderSendHistoryProps) {
  return <NotYetAvailableModal title="PO Send History" onClose={() => res(undefined)} />;
}
