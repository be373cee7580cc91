import { z } from "zod";
import { ok } from "../../http/reply.ts";
import { signedInRoute, type Route } from "../../http/router.ts";
import { parseBody } from "../../http/validate.ts";
import type { ServiceContext } from "../../service-context.ts";
import { supplierMatchesOf } from "./po-source-matches.ts";

/** Placing purchase orders from a sales enquiry or order (administrators hold every right). */
const purchaseOrderCreators = { kind: "session", permissions: ["procurement.createPurchaseOrder"] } as const;

const matchRequest = z.object({
  sourceType: z.enum(["enquiry", "order"], { error: "sourceType must be enquiry or order" }),
  sourceId: z.string({ error: "sourceId is required" }),
  supplierId: z.string().optional(),
});

/** The supplier match of a sales document. */
export function poSourceRoutes(ctx: ServiceContext): Route[] {
  return [
    signedInRoute({
      path: "/api/v1/procurement/po-source/supplier-matches",
      access: purchaseOrderCreators,
      handle: ({ body, session }) => {
        const { sourceType, sourceId, supplierId } = parseBody(matchRequest, body);
        return ok(supplierMatchesOf(ctx, session.firmId, sourceType, sourceId, supplierId));
      },
    }),
  ];
}
