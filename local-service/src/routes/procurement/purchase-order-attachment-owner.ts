import { ApiError } from "../../http/api-error.ts";
import type { ServiceContext } from "../../service-context.ts";
import type { StoredRecord } from "../../store/record-store.ts";
import { purchaseOrderKind } from "./purchase-order-store.ts";
import { purchaseOrderReaders } from "./purchase-order-view-routes.ts";

/** What one purchase order may hold in documents, all files together. */
export const purchaseOrderAttachmentLimitBytes = 20 * 1024 * 1024;

/** Files change only while the order may still be edited: a draft, or a sent order being revised. */
function requireEditable(_ctx: ServiceContext, order: StoredRecord): void {
  if (order.currentStatus !== "draft" && order.currentStatus !== "sent") {
    throw new ApiError(409, "INVALID_PO_STATE", "Files can be changed only on a draft or sent purchase order.");
  }
}

/** The documents of a purchase order, under `procurement/purchase-order/attachments/`. */
export const purchaseOrderAttachmentOwner = {
  kind: "purchase-order",
  type: purchaseOrderKind,
  what: "Purchase order",
  readers: purchaseOrderReaders.permissions,
  writers: ["procurement.editPurchaseOrder", "procurement.reviseSentPurchaseOrder"],
  limitBytes: purchaseOrderAttachmentLimitBytes,
  requireWritable: requireEditable,
} as const;
