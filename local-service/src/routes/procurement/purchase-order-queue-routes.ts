import { purchaseOrderQueueListRequest, purchaseOrderQueueRetryRequest } from "@vornhal/model/requests";
import { ApiError } from "../../http/api-error.ts";
import { ok } from "../../http/reply.ts";
import { signedInRoute, type Route } from "../../http/router.ts";
import { parseBody } from "../../http/validate.ts";
import type { ServiceContext } from "../../service-context.ts";
import type { StoredRecord } from "../../store/record-store.ts";
import { requireOwnRecord } from "../master-records/party-writes.ts";
import { idList } from "../sales/enquiry-documents.ts";
import { purchaseOrderMailView } from "./po-followup-routes.ts";
import { purchaseOrderQueueKind } from "./purchase-order-store.ts";
import { purchaseOrderReaders, requireLivePurchaseOrder } from "./purchase-order-view-routes.ts";

/** Re-queuing a failed PO mail takes the right to send the order in the first place. */
const purchaseOrderSenders = { kind: "session", permissions: ["procurement.sendPurchaseOrderToSupplier"] } as const;

const queuedTime = (mail: StoredRecord) => Number(mail.queuedAt ?? mail.approvedAt ?? mail.sentAt ?? 0);

/** The send history of an order (every mail of it, newest first, never a body) and the retry of a failed one. */
export function purchaseOrderQueueRoutes(ctx: ServiceContext): Route[] {
  return [
    signedInRoute({
      request: purchaseOrderQueueListRequest,
      access: purchaseOrderReaders,
      handle: ({ body, session }) => {
        const request = parseBody(purchaseOrderQueueListRequest.body, body);
        const order = requireLivePurchaseOrder(ctx, session.firmId, request.purchaseOrderId);
        const items = ctx.store
          .list(purchaseOrderQueueKind, session.firmId, (mail) => mail.purchaseOrderId === order._id)
          .sort((a, b) => queuedTime(b) - queuedTime(a))
          .slice(0, request.limit)
          .map((mail) => ({ ...purchaseOrderMailView(ctx, mail), bcc: idList(mail.bcc) }));
        return ok({ items });
      },
    }),
    signedInRoute({
      request: purchaseOrderQueueRetryRequest,
      access: purchaseOrderSenders,
      handle: ({ body, session }) => {
        const { _id } = parseBody(purchaseOrderQueueRetryRequest.body, body);
        const mail = requireOwnRecord(ctx, purchaseOrderQueueKind, session.firmId, _id, "Mail");
        if (mail.status !== "FAILED") throw new ApiError(409, "INVALID_QUEUE_STATE", "Only a failed mail can be retried.");
        ctx.store.update(purchaseOrderQueueKind, mail._id, {
          status: "QUEUED",
          currentAttempt: Number(mail.currentAttempt ?? 0) + 1,
          lastError: null,
        });
        return ok(null, "Retry queued.");
      },
    }),
  ];
}
