import { purchaseOrderLogsRequest } from "@vornhal/model/requests";
import { EditHistory, type EditHistoryKind } from "@/shared/editHistory/EditHistory";
import { editLogRequests } from "@/shared/editHistory/editLogRequests";
import { diffPurchaseOrderRevision, PURCHASE_ORDER_DATE_ROWS, type PurchaseOrderSnapshot } from "./purchaseOrderLogDiff";

export type PurchaseOrderEditHistoryProps = { purchaseOrderId: string; onClose: () => void };

const purchaseOrderHistory: EditHistoryKind<PurchaseOrderSnapshot> = {
  requests: editLogRequests<PurchaseOrderSnapshot>(purchaseOrderLogsRequest),
  diffOf: diffPurchaseOrderRevision,
  layout: { title: "Purchase Order Details", dateRows: PURCHASE_ORDER_DATE_ROWS },
  emptyText: "No edit history for this purchase order.",
};

/** The order's saved revisions, each compared with the one before. */
export function PurchaseOrderEditHistory({ purchaseOrderId, onClose }: PurchaseOrderEditHistoryProps) {
  return <EditHistory recordId={purchaseOrderId} kind={purchaseOrderHistory} onClose={onClose} />;
}
