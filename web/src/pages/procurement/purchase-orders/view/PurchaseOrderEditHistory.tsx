import { NotYetAvailableModal } from "./NotYetAvailableModal";

export type PurchaseOrderEditHistoryProps = { purchaseOrderId: string; onClose: () => void };

/** The order's saved revisions, each compared with the one before. */
export function PurchaseOrderEditHistory({ onClose }: PurchaseOrderEditHistoryProps) {
  return <NotYetAvailableModal title="Edit History" onClose={onClose} />;
}
