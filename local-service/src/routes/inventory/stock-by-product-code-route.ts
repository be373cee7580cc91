import { stockByProductCodeRequest } from "@vornhal/model/requests";
import { ok } from "../../http/reply.ts";
import { signedInRoute, type Route } from "../../http/router.ts";
import { parseBody } from "../../http/validate.ts";
import type { ServiceContext } from "../../service-context.ts";
import { stockTreeOf } from "../../inventory/stock-ledger.ts";
import { warehouseReaders } from "../warehouse/location-kinds.ts";

/** Where a product code lies, godown by godown, room by room, rack by rack, as the stock pickers show it. */
export function stockByProductCodeRoutes(ctx: ServiceContext): Route[] {
  return [
    signedInRoute({
      request: stockByProductCodeRequest,
      access: { kind: "session", permissions: [...warehouseReaders, "inventory.viewInventory"] },
      handle: ({ body, session }) =>
        ok({ locations: stockTreeOf(ctx, session.firmId, { productCodeId: parseBody(stockByProductCodeRequest.body, body).productCodeId }) }),
    }),
  ];
}
