import type { Route } from "../../http/router.ts";
import type { ServiceContext } from "../../service-context.ts";
import { acknowledgmentRoutes } from "./acknowledgment-routes.ts";
import { automationFlagsRoutes } from "./automation-flags-routes.ts";
import { receiptRoutes } from "./receipt-routes.ts";

/** The order acknowledgment and delivery receipt mails, and the firm's automation flags for them. */
export const dispatchMailRoutes = (ctx: ServiceContext): Route[] => [
  ...automationFlagsRoutes(ctx),
  ...acknowledgmentRoutes(ctx),
  ...receiptRoutes(ctx),
];
