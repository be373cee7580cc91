import type { Route } from "../../http/router.ts";
import type { ServiceContext } from "../../service-context.ts";
import { godownRoutes } from "./godown-routes.ts";
import { rackRoutes } from "./rack-routes.ts";
import { roomRoutes } from "./room-routes.ts";

/** Godowns, their rooms and the rooms' racks: reads, searches, writes and deletes. */
export const warehouseRoutes = (ctx: ServiceContext): Route[] => [...godownRoutes(ctx), ...roomRoutes(ctx), ...rackRoutes(ctx)];
