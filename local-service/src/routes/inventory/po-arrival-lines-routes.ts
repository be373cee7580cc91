import { purchaseOrderArrivalLinesRequest } from "@vornhal/model/requests";
import { ok } from "../../http/reply.ts";
import { signedInRoute, type Route } from "../../http/router.ts";
import type { ServiceContext } from "../../service-context.ts";
import { requirePurchaseOrderOf } from "../procurement/purchase-order-store.ts";
import { purchaseOrderArrivalLines, type ArrivalLinesPurpose } from "../../inventory/po-arrival-lines.ts";

/** Who may ask each answer: those who record arrivals, and those who record returns to the supplier. */
const rights = {
  arrivable: ["inventory.generateAddStockRequest", "inventory.uploadArrivalFromPO"],
  reversible: ["inventory.generateReturnArrivalRequest"],
} as const;

/** `inventory/arrival/arrivable-po-lines` and `reversible-po-lines` {`purchaseOrderId`}. */
export function poArrivalLinesRoutes(ctx: ServiceContext): Route[] {
  return (["arrivable", "reversible"] as const satisfies readonly ArrivalLinesPurpose[]).map((purpose) =>
    signedInRoute({
      request: purchaseOrderArrivalLinesRequest(purpose),
      access: { kind: "session", permissions: rights[purpose] },
      handle: ({ body, session }) => ok(purchaseOrderArrivalLines(ctx, requirePurchaseOrderOf(ctx, session.firmId, body), purpose)),
    }),
  );
}
