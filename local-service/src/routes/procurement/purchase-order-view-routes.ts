import { purchaseOrderViewRequest } from "@vornhal/model/requests";
import { ok } from "../../http/reply.ts";
import { signedInRoute, type Route } from "../../http/router.ts";
import { parseBody } from "../../http/validate.ts";
import type { ServiceContext } from "../../service-context.ts";
import type { StoredRecord } from "../../store/record-store.ts";
import { requireOwnRecord } from "../master-records/party-writes.ts";
import { populatedLine } from "../sales/enquiry-view-shape.ts";
import { purchaseOrderKind } from "./purchase-order-store.ts";

/** Reading one purchase order: its viewers, and whoever edits, creates or copies orders from it. */
export const purchaseOrderReaders = {
  kind: "session",
  permissions: [
    "procurement.viewAlreadyPlacedPurchaseOrders",
    "procurement.editPurchaseOrder",
    "procurement.createPurchaseOrder",
    "procurement.copyPurchaseOrder",
  ],
} as const;

/** The firm's live purchase order with this id: 400 for a malformed id, 404 for a deleted one, another firm's or none. */
export const requireLivePurchaseOrder = (ctx: ServiceContext, firmId: string, id: string): StoredRecord =>
  requireOwnRecord(ctx, purchaseOrderKind, firmId, id, "Purchase order");

/** A stored order as `purchase-order/view-one` answers it: each line with the names of its head, code, unit and makes. */
export function purchaseOrderView(ctx: ServiceContext, order: StoredRecord) {
  const lines = Array.isArray(order.products) ? (order.products as StoredRecord[]) : [];
  return { ...order, products: lines.map((line) => populatedLine(ctx.store, order.firmId, line)) };
}

/** `purchase-order/view-one`. */
export function purchaseOrderViewRoutes(ctx: ServiceContext): Route[] {
  return [
    signedInRoute({
      request: purchaseOrderViewRequest,
      access: purchaseOrderReaders,
      handle: ({ body, session }) => {
        const { _id } = parseBody(purchaseOrderViewRequest.body, body);
        return ok(purchaseOrderView(ctx, requireLivePurchaseOrder(ctx, session.firmId, _id)));
      },
    }),
  ];
}
