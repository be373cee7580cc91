import type { Route } from "../../http/router.ts";
import type { ServiceContext } from "../../service-context.ts";
import { arrivalReturnRoutes } from "./arrival-return-routes.ts";
import { poArrivalLinesRoutes } from "./po-arrival-lines-routes.ts";
import { stockByProductCodeRoutes } from "./stock-by-product-code-route.ts";

/** Arrivals against purchase orders, their returns, and where a product code's stock lies. */
export const inventoryRoutes = (ctx: ServiceContext): Route[] => [
  ...poArrivalLinesRoutes(ctx),
  ...arrivalReturnRoutes(ctx),
  ...stockByProductCodeRoutes(ctx),
];
