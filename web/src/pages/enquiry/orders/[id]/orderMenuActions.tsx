import type { PartialPermissionTree } from "@vornhal/model/permissions";
import { showModalImperative } from "@/core/modals";
import { ConfirmDialog, showToast } from "@/shared/kit";
import { holdsRight } from "@/features/sales/enquiryRules";
import { openRegisteredModal, openSourcingModal } from "@/features/sales/sourcingModalRegistry";
import type { OrderMenuEntryId } from "./orderMenu";
import { softDeleteOrder } from "./salesOrderRequests";
import type { SalesOrder } from "./salesOrderTypes";

/** What an entry acts on, and how the page follows up. */
export type OrderActionContext = {
  order: SalesOrder;
  permissions: PartialPermissionTree | null | undefined;
  reload: () => void;
  navigate: (path: string) => void;
};

/** What the attach modal closes with once a delivery note changed the order. */
const linkedDeliveryNote = (closedWith: unknown) =>
  closedWith === true || (typeof closedWith === "object" && closedWith !== null && (closedWith as { mutated?: unknown }).mutated === true);

const PLACED_STATUSES = ["sent", "partiallyArrived", "arrived", "cancelled"];

/** The order's lines under the ids of the enquiry lines they came from, which the quotes are keyed on. */
const comparedLines = (order: SalesOrder) =>
  (order.products ?? []).map((line) => ({
    _id: line.sourceEnquiryProductOid ?? undefined,
    nameOfProductCode: line.idOfProductCode?.name ?? null,
    idOfProductCode: line.idOfProductCode?._id ?? "",
  }));

/** Asks first; deletes; on a refusal because of approved deliveries explains why and stays. */
export async function deleteOrder(order: SalesOrder, navigate: (path: string) => void): Promise<void> {
  const confirmed = await showModalImperative<boolean>(
    (res) => (
      <ConfirmDialog
        title="Delete Order"
        description="Delete this order? It can be restored later if needed."
        confirmLabel="Delete"
        danger
        res={res}
      />
    ),
    { size: "sm" },
  );
  if (confirmed !== true) return;
  const result = await softDeleteOrder(order._id);
  if (result.ok) {
    showToast("Order deleted", { variant: "success" });
    navigate("/enquiry/orders");
    return;
  }
  if (result.status === 409) {
    await showModalImperative<boolean>(
      (res) => (
        <ConfirmDialog
          title="Cannot Delete Order"
          description="This order has approved stock deliveries. Return all delivered stock before deleting."
          confirmLabel="OK"
          showCancel={false}
          res={res}
        />
      ),
      { size: "sm" },
    );
    return;
  }
  showToast("Failed to delete order", { variant: "danger" });
}

/** Carries out one entry of the order's menu. */
export async function runOrderMenuEntry(id: OrderMenuEntryId, context: OrderActionContext): Promise<void> {
  const { order, permissions, reload, navigate } = context;
  const orderId = order._id;
  const enquiryId = order.originalEnquiryId ?? undefined;
  switch (id) {
    case "copy-order":
      return navigate(`/enquiry/copy/${orderId}?ref=order`);
    case "add-to-rfq-cart":
      return navigate(`/procurement/order-add/${orderId}`);
    case "universal-notes":
      return openSourcingModal("OrderNotesModal", { orderId, enquiryId: order.enquiryId ?? undefined }, { size: "xl", closeOnBackdropClick: false });
    case "upload-delivery":
    case "return-entry": {
      const mode = id === "upload-delivery" ? "delivery" : "return";
      const closedWith = await openRegisteredModal("DeliveryEntryForm", { orderId, mode }, { size: "2xl" });
      if ((closedWith as { success?: unknown } | undefined)?.success === true) reload();
      return;
    }
    case "view-history":
      await openSourcingModal("DeliveryHistoryModal", { orderId, customerName: order.idOfCustomer?.customerName ?? undefined }, { size: "2xl" });
      return reload();
    case "attach-challan":
      if (linkedDeliveryNote(await openRegisteredModal("AttachChallanModal", { orderId }, { size: "2xl" }))) reload();
      return;
    case "view-quotation-attachments":
      return openSourcingModal("QuotationAttachmentsModal", { orderId }, { size: "xl", closeOnBackdropClick: true });
    case "additional-attachments":
      return openSourcingModal(
        "AdditionalAttachmentsModal",
        {
          orderId,
          canAdd: holdsRight(permissions, "sales.addAdditionalAttachments"),
          canRemove: holdsRight(permissions, "sales.deleteAdditionalAttachments"),
        },
        { size: "xl" },
      );
    case "generate-po":
      return openSourcingModal(
        "GeneratePoSupplierMatchModal",
        { sourceType: "order", sourceId: orderId },
        { size: "2xl", closeOnBackdropClick: true },
      );
    case "supplier-comparison":
      if (!enquiryId) return;
      return openSourcingModal("SupplierComparisonModal", { sourceEnquiryId: enquiryId, products: comparedLines(order) }, { size: "cover" });
    case "linked-pos":
    case "draft-pos":
      return openSourcingModal(
        "LinkedPurchaseOrdersModal",
        id === "linked-pos"
          ? { sourceEnquiryId: enquiryId, orderId, statuses: PLACED_STATUSES, title: "Purchase Orders Placed" }
          : { sourceEnquiryId: enquiryId, orderId, statuses: ["draft"], title: "Draft Purchase Orders" },
        { size: "2xl", closeOnBackdropClick: true },
      );
    case "send-history":
      return openSourcingModal("SendHistoryModal", { enquiryId: order.enquiryId ?? undefined, orderId }, { size: "xl" });
    case "edit-history":
      if (!order.enquiryId) return;
      return openSourcingModal("EnquiryEditHistory", { id: order.enquiryId }, { size: "cover" });
    case "delete-order":
      return deleteOrder(order, navigate);
  }
}
