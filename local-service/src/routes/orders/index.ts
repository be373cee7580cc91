import type { Route } from "../../http/router.ts";
import type { ServiceContext } from "../../service-context.ts";
import { orderListRoutes } from "./order-list-routes.ts";

/** The sales orders list. */
export const ordersRoutes = (ctx: ServiceContext): Route[] => orderListRoutes(ctx);
