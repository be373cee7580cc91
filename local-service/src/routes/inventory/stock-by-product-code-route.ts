import { z } from "zod";
import { ok } from "../../http/reply.ts";
import { signedInRoute, type Route } from "../../http/router.ts";
import { parseBody } from "../../http/validate.ts";
import type { ServiceContext } from "../../service-context.ts";
import { stockTreeOf } from "../../inventory/stock-ledger.ts";
import { warehouseReaders } from "../warehouse/location-kinds.ts";

const request = z.object({ productCodeId: z.string({ error: "productCodeId is required" }).min(1, "productCodeId is required") });

/** Where a product code lies, godown by godown, room by room, rack by rack, as the stock pickers show it. */
export function stockByProductCodeRoutes(ctx: ServiceContext): Route[] {
  return [
    signedInRoute({
      path: "/api/v1/inventory/view/stock-by-product-code",
      access: { kind: "session", permissions: [...warehouseReaders, "inventory.viewInventory"] },
      handle: ({ body, session }) => ok({ locations: stockTreeOf(ctx, session.firmId, { productCodeId: parseBody(request, body).productCodeId }) }),
    }),
  ];
}
