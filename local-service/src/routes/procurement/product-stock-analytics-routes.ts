import { productStockAnalyticsRequest } from "@vornhal/model/requests";
import { ok } from "../../http/reply.ts";
import { signedInRoute, type Route } from "../../http/router.ts";
import { parseBody } from "../../http/validate.ts";
import type { ServiceContext } from "../../service-context.ts";
import { requireOwnRecord } from "../master-records/party-writes.ts";
import { movementTab, purchaseTab, salesTab, stockTab } from "./stock-analytics-tabs.ts";

/** A product code's stock, sales, purchases and monthly movements, one tab per request; for buyers allowed to see them. */
export function productStockAnalyticsRoutes(ctx: ServiceContext): Route[] {
  return [
    signedInRoute({
      request: productStockAnalyticsRequest,
      access: { kind: "session", permissions: ["procurement.viewProductAnalytics"] },
      handle: ({ body, session }) => {
        const { productCodeId, tab } = parseBody(productStockAnalyticsRequest.body, body);
        const firmId = session.firmId;
        const code = requireOwnRecord(ctx, "ProductCode", firmId, productCodeId, "Product code");
        const now = Date.now();
        if (tab === "stock") return ok(stockTab(ctx, firmId, code));
        if (tab === "sales") return ok(salesTab(ctx, firmId, code, now));
        if (tab === "purchase") return ok(purchaseTab(ctx, firmId, code, now));
        return ok(movementTab(ctx, firmId, code, now));
      },
    }),
  ];
}
