import { ok } from "../http/reply.ts";
import { publicRoute, type Route } from "../http/router.ts";
import type { ServiceContext } from "../service-context.ts";
import { versionRequest } from "@vornhal/model/requests";

/** The client version the service considers current, at the top level of the reply. */
export function versionRoutes(ctx: ServiceContext): Route[] {
  return [
    publicRoute({
      request: versionRequest,
      access: { kind: "public" },
      handle: () => ok({ currentVersion: ctx.config.currentClientVersion }, "", { currentVersion: ctx.config.currentClientVersion }),
    }),
  ];
}
