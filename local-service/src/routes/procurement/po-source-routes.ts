import { z } from "zod";
import { ok } from "../../http/reply.ts";
import { signedInRoute, type Route } from "../../http/router.ts";
import { parseBody } from "../../http/validate.ts";
import type { ServiceContext } from "../../service-context.ts";
import { supplierMatchesOf } from "./po-source-matches.ts";
import { purchaseOrderPage } from "./purchase-order-drafts.ts";

/** Placing purchase orders from a sales enquiry or order (administrators hold every right). */
const purchaseOrderCreators = { kind: "session", permissions: ["procurement.createPurchaseOrder"] } as const;
/** Listing a supplier's purchase orders to append to one. */
const purchaseOrderEditors = { kind: "session", permissions: ["procurement.editPurchaseOrder", "procurement.createPurchaseOrder"] } as const;

const matchRequest = z.object({
  sourceType: z.enum(["enquiry", "order"], { error: "sourceType must be enquiry or order" }),
  sourceId: z.string({ error: "sourceId is required" }),
  supplierId: z.string().optional(),
});
const listRequest = z.object({
  supplierId: z.string().optional(),
  statuses: z.array(z.string()).optional(),
  page: z.number().int().min(0).default(0),
  limit: z.number().int().min(1).max(100).default(20),
});

/** The supplier match of a sales document and the purchase-order list the draft chooser reads. */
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
    signedInRoute({
      path: "/api/v1/procurement/purchase-order/list",
      access: purchaseOrderEditors,
      handle: ({ body, session }) => ok(purchaseOrderPage(ctx, session.firmId, parseBody(listRequest, body))),
    }),
  ];
}
