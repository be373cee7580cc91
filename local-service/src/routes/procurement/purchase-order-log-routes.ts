import { purchaseOrderLogsRequest } from "@vornhal/model/requests";
import { ok } from "../../http/reply.ts";
import { signedInRoute, type Route } from "../../http/router.ts";
import { parseBody } from "../../http/validate.ts";
import type { ServiceContext } from "../../service-context.ts";
import { requireOwnRecord } from "../master-records/party-writes.ts";
import { editLogEntry } from "../sales/enquiry-edit-log-routes.ts";
import { purchaseOrderEditLogKind } from "./purchase-order-edit-logs.ts";
import { purchaseOrderReaders, requireLivePurchaseOrder } from "./purchase-order-view-routes.ts";

/** The snapshot as stored (already with the names the order's view shows), less the firm's identifier. */
function snapshotOf(stored: unknown): unknown {
  if (stored === null || typeof stored !== "object" || Array.isArray(stored)) return null;
  const { firmId: _firm, ...snapshot } = stored as Record<string, unknown>;
  return snapshot;
}

/** `purchase-order/get-logs`: an order's edit logs newest first, or one log with the order before and after. */
export function purchaseOrderLogRoutes(ctx: ServiceContext): Route[] {
  return [
    signedInRoute({
      request: purchaseOrderLogsRequest,
      access: purchaseOrderReaders,
      handle: ({ body, session }) => {
        const request = parseBody(purchaseOrderLogsRequest.body, body);
        if (request.type === "list") {
          const order = requireLivePurchaseOrder(ctx, session.firmId, request._id);
          const logs = ctx.store
            .list(purchaseOrderEditLogKind, session.firmId, (log) => log.purchaseOrderId === order._id)
            .sort((a, b) => Number(b.version) - Number(a.version) || Number(b.updatedAt) - Number(a.updatedAt));
          return ok(logs.map((log) => editLogEntry(ctx.store, log)));
        }
        const log = requireOwnRecord(ctx, purchaseOrderEditLogKind, session.firmId, request._id, "Edit log");
        return ok({
          ...editLogEntry(ctx.store, log),
          purchaseOrderId: log.purchaseOrderId,
          oldSnapshot: snapshotOf(log.oldSnapshot),
          newSnapshot: snapshotOf(log.newSnapshot),
        });
      },
    }),
  ];
}
