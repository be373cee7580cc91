import { purchaseOrderDeleteRequest, purchaseOrderListRequest } from "@vornhal/model/requests";
import { releaseFiles } from "../../files/file-references.ts";
import { ApiError } from "../../http/api-error.ts";
import { ok } from "../../http/reply.ts";
import { signedInRoute, type Route } from "../../http/router.ts";
import { parseBody } from "../../http/validate.ts";
import type { ServiceContext } from "../../service-context.ts";
import { deletedMark } from "../deleted-records.ts";
import { hasArrivals } from "../../inventory/po-arrival-lines.ts";
import { idList } from "../sales/enquiry-documents.ts";
import { purchaseOrderPage } from "./purchase-order-drafts.ts";
import { purchaseOrderKind } from "./purchase-order-store.ts";
import { requireLivePurchaseOrder } from "./purchase-order-view-routes.ts";

/** The list's readers: its viewers, and those who pick a draft to append to (the draft chooser). */
const purchaseOrderListers = {
  kind: "session",
  permissions: ["procurement.viewAlreadyPlacedPurchaseOrders", "procurement.editPurchaseOrder", "procurement.createPurchaseOrder"],
} as const;
const purchaseOrderDeleters = { kind: "session", permissions: ["procurement.deletePurchaseOrder"] } as const;

/** `purchase-order/list` with its filters, and `purchase-order/delete`. */
export function purchaseOrderListRoutes(ctx: ServiceContext): Route[] {
  return [
    signedInRoute({
      request: purchaseOrderListRequest,
      access: purchaseOrderListers,
      handle: ({ body, session }) => ok(purchaseOrderPage(ctx, session.firmId, parseBody(purchaseOrderListRequest.body, body))),
    }),
    signedInRoute({
      request: purchaseOrderDeleteRequest,
      access: purchaseOrderDeleters,
      handle: ({ body, session }) => {
        const order = requireLivePurchaseOrder(ctx, session.firmId, parseBody(purchaseOrderDeleteRequest.body, body)._id);
        if (order.currentStatus === "partiallyArrived" || order.currentStatus === "arrived" || hasArrivals(ctx, order)) {
          throw new ApiError(409, "PO_HAS_ARRIVALS", "Stock has been recorded against this purchase order, so it cannot be deleted.");
        }
        // The order stays behind, marked deleted, for the names others show; its documents go.
        ctx.store.update(purchaseOrderKind, order._id, { ...deletedMark(), attachments: [] });
        releaseFiles(ctx, idList(order.attachments));
        return ok(null, "Purchase order deleted.");
      },
    }),
  ];
}
