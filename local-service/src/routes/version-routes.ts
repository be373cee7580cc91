import { ok } from "../http/reply.ts";
import { publicRoute, type Route } from "../http/router.ts";
import type { ServiceContext } from "../service-context.ts";

/** "/api/version": the client version the service considers current, at the top level of the reply. */
export function versionRoutes(ctx: ServiceContext): Route[] {
  return [
    publicRoute({
      path: "/api/version",
      access: { kind: "public" },
      handle: () => ok({ currentVersion: ctx.config.currentClientVersion }, "", { currentVersion: ctx.config.currentClientVersion }),
    }),
  ];
}
