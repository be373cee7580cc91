import type { PurchaseOrderRead } from "@vornhal/model/records/purchaseOrderRecords";
import type { ModalStackApi } from "@/core/modals";
import { underLoader } from "@/core/loader";
import { openAttachmentsModal } from "@/features/masterRecords";
import { ConfirmDialog, showToast } from "@/shared/kit";
import { openRegisteredModal } from "@/features/sales/sourcingModalRegistry";
import { PurchaseOrderEditHistory } from "./PurchaseOrderEditHistory";
import { PurchaseOrderSendHistory } from "./PurchaseOrderSendHistory";
import type { PurchaseOrderMenuId } from "./purchaseOrderMenu";
import { deletePurchaseOrder, fetchArrivalLines } from "./purchaseOrderViewRequests";
import { ReverseEntryForm } from "./ReverseEntryForm";
import { SendPurchaseOrderModal } from "./SendPurchaseOrderModal";

export type PurchaseOrderActionContext = {
  order: PurchaseOrderRead;
  modals: ModalStackApi;
  reload: () => void;
  navigate: (path: string) => void;
};

export const NOTHING_TO_RECEIVE = "Nothing left to receive on this PO.";
export const NOTHING_TO_REVERSE = "Nothing received on this PO to reverse.";

const arrivalLineTexts = {
  arrivable: { loading: "Loading pending lines…", failed: "Failed to load pending lines", none: NOTHING_TO_RECEIVE },
  reversible: { loading: "Loading received lines…", failed: "Failed to load received lines", none: NOTHING_TO_REVERSE },
} as const;

/** The order's lines still to receive or still returnable; undefined (after telling why) when there are none. */
async function arrivalLinesOf(which: keyof typeof arrivalLineTexts, order: PurchaseOrderRead) {
  const texts = arrivalLineTexts[which];
  const result = await underLoader(texts.loading, () => fetchArrivalLines(which, order._id, texts.failed));
  if (!result.ok || !result.data) {
    showToast((!result.ok && result.message) || texts.failed, { variant: "danger" });
    return undefined;
  }
  if (!result.data.products?.length) {
    showToast(texts.none, { variant: "warning" });
    return undefined;
  }
  return result.data;
}

/** Confirms, deletes under the loader and goes to the list; any failure is told and the view stays. */
async function deleteOrder({ order, modals, navigate }: PurchaseOrderActionContext) {
  const confirmed = await modals.showModal<boolean>(
    (res) => (
      <ConfirmDialog
        title="Delete Purchase Order?"
        description={`PO ${order.poNumber || "—"} will be removed. This cannot be undone.`}
        confirmLabel="Delete"
        cancelLabel="Cancel"
        danger
        res={res}
      />
    ),
    { size: "sm", closeOnBackdropClick: false },
  );
  if (!confirmed) return;
  const result = await underLoader("Deleting purchase order...", () => deletePurchaseOrder(order._id));
  if (!result.ok) {
    showToast(result.message, { variant: "danger" });
    return;
  }
  showToast("Purchase order deleted.", { variant: "success" });
  navigate("/procurement/purchase-orders");
}

/** Runs one entry of the order view's menu; whatever changes the order reloads it. */
export async function runPurchaseOrderAction(id: PurchaseOrderMenuId, context: PurchaseOrderActionContext): Promise<void> {
  const { order, modals, reload, navigate } = context;
  const orderId = order._id;
  switch (id) {
    case "edit":
      navigate(`/procurement/purchase-orders/edit/${encodeURIComponent(orderId)}`);
      return;
    case "copy":
      navigate(`/procurement/purchase-orders/copy/${encodeURIComponent(orderId)}`);
      return;
    case "send": {
      const sent = await modals.showModal<boolean>(
        (res) => (
          <SendPurchaseOrderModal
            purchaseOrderId={orderId}
            poNumber={order.poNumber}
            supplierId={order.idOfSupplier}
            supplierName={order.nameOfSupplier ?? ""}
            supplierCpEmail={order.supplierCpDetails?.email ?? null}
            res={res}
          />
        ),
        { size: "xl", closeOnBackdropClick: false },
      );
      if (sent === true) reload();
      return;
    }
    case "send-history":
      await modals.showModal((res) => <PurchaseOrderSendHistory purchaseOrderId={orderId} res={res} />, { size: "2xl", closeOnBackdropClick: true });
      return;
    case "edit-history":
      await modals.showModal<void>((res) => <PurchaseOrderEditHistory purchaseOrderId={orderId} onClose={() => res()} />, {
        size: "2xl",
        closeOnBackdropClick: true,
      });
      return;
    case "attachments":
      await openAttachmentsModal({ entityType: "purchase-order", entityId: orderId, overallLimitMB: 20, size: "2xl" });
      return;
    case "additional-charges":
      await openRegisteredModal(
        "PurchaseOrderChargesModal",
        { purchaseOrderId: orderId, isDraft: order.currentStatus === "draft", initialCharges: order.additionalCharges ?? [], onSaved: reload },
        { size: "2xl", closeOnBackdropClick: false },
      );
      return;
    case "universal-notes":
      await openRegisteredModal(
        "PurchaseOrderNotesModal",
        { purchaseOrderId: orderId, poStatus: order.currentStatus },
        { size: "2xl", closeOnBackdropClick: false },
      );
      return;
    case "arrival-history":
      await openRegisteredModal(
        "PurchaseOrderArrivalHistory",
        { purchaseOrderId: orderId, poNumber: order.poNumber },
        { size: "2xl", closeOnBackdropClick: true },
      );
      return;
    case "upload-arrival": {
      const po = await arrivalLinesOf("arrivable", order);
      if (po && (await openRegisteredModal("PurchaseOrderArrivalEntry", { po }, { size: "2xl", closeOnBackdropClick: false })) === true) reload();
      return;
    }
    case "reverse": {
      const po = await arrivalLinesOf("reversible", order);
      if (!po) return;
      if ((await modals.showModal<boolean>((res) => <ReverseEntryForm po={po} res={res} />, { size: "2xl", closeOnBackdropClick: false })) === true)
        reload();
      return;
    }
    case "delete":
      await deleteOrder(context);
      return;
  }
}
