import { linkedPurchaseOrdersRequest } from "@vornhal/model/requests";
import { ok } from "../../http/reply.ts";
import { signedInRoute, type Route } from "../../http/router.ts";
import { parseBody } from "../../http/validate.ts";
import type { ServiceContext } from "../../service-context.ts";
import { isLive } from "../deleted-records.ts";
import { nameReader } from "../sales/analytics-sources.ts";
import { requireEnquiryOf } from "../../sales/enquiry-store.ts";
import { linkedOrderView } from "./enquiry-linked-orders.ts";
import { purchaseOrderKind, purchaseOrderStatuses } from "./purchase-order-store.ts";

const newestFirst = (a: { dateOfPo: unknown }, b: { dateOfPo: unknown }) => Number(b.dateOfPo ?? 0) - Number(a.dateOfPo ?? 0);

/** The purchase orders that carry lines of a sales enquiry (or of the sales order made from it). */
export function enquiryLinkedOrdersRoutes(ctx: ServiceContext): Route[] {
  return [
    signedInRoute({
      request: linkedPurchaseOrdersRequest,
      access: { kind: "session", permissions: ["procurement.viewAlreadyPlacedPurchaseOrders"] },
      handle: ({ body, session }) => {
        const request = parseBody(linkedPurchaseOrdersRequest.body, body);
        const enquiry = requireEnquiryOf(ctx, session.firmId, { enquiryId: request.sourceEnquiryId }, "enquiryId");
        const statuses = new Set<string>(request.statuses?.length ? request.statuses : purchaseOrderStatuses);
        const names = nameReader(ctx, session.firmId);
        const source = { enquiryId: enquiry._id, orderId: request.orderId };
        const orders = ctx.store
          .list(purchaseOrderKind, session.firmId, (order) => isLive(order) && statuses.has(String(order.currentStatus)))
          .map((order) => linkedOrderView(order, source, names))
          .filter((view) => view !== null)
          .sort(newestFirst);
        return ok(orders);
      },
    }),
  ];
}
