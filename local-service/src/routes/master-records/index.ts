import type { Route } from "../../http/router.ts";
import type { ServiceContext } from "../../service-context.ts";
import { attachmentsRoutes } from "./attachments-routes.ts";
import { customersRoutes } from "./customers-routes.ts";
import { productsRoutes } from "./products-routes.ts";
import { suppliersRoutes } from "./suppliers-routes.ts";
import { unitsMakesRoutes } from "./units-makes-routes.ts";

/** Customers, suppliers, products, units and makes, and the files kept on them. */
export const masterRecordsRoutes = (ctx: ServiceContext): Route[] => [
  ...customersRoutes(ctx),
  ...suppliersRoutes(ctx),
  ...productsRoutes(ctx),
  ...unitsMakesRoutes(ctx),
  ...attachmentsRoutes(ctx),
];
