import { supplierMatchesRequest } from "@vornhal/model/requests";
import { ok } from "../../http/reply.ts";
import { signedInRoute, type Route } from "../../http/router.ts";
import { parseBody } from "../../http/validate.ts";
import type { ServiceContext } from "../../service-context.ts";
import { supplierMatchesOf } from "./po-source-matches.ts";

/** Placing purchase orders from a sales enquiry or order (administrators hold every right). */
const purchaseOrderCreators = { kind: "session", permissions: ["procurement.createPurchaseOrder"] } as const;

/** The supplier match of a sales document. */
export function poSourceRoutes(ctx: ServiceContext): Route[] {
  return [
    signedInRoute({
      request: supplierMatchesRequest,
      access: purchaseOrderCreators,
      handle: ({ body, session }) => {
        const { sourceType, sourceId, supplierId } = parseBody(supplierMatchesRequest.body, body);
        return ok(supplierMatchesOf(ctx, session.firmId, sourceType, sourceId, supplierId));
      },
    }),
  ];
}
