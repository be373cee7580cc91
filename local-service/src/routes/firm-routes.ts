import { firmLogoRequest } from "@vornhal/model/requests";
import { notFound } from "../http/api-error.ts";
import { blob } from "../http/reply.ts";
import { signedInRoute, type Route } from "../http/router.ts";
import type { ServiceContext } from "../service-context.ts";
import { fileKind, firmKind } from "../users/user-records.ts";

/** The firm's own profile requests that the shell makes. */
export function firmRoutes(ctx: ServiceContext): Route[] {
  return [
    signedInRoute({
      request: firmLogoRequest,
      access: { kind: "session" },
      handle: ({ session }) => {
        const firm = ctx.store.get(firmKind, session.firmId);
        const file = typeof firm?.logo === "string" ? ctx.store.get(fileKind, firm.logo) : undefined;
        if (!file || file.firmId !== session.firmId || !(file.bytes instanceof Uint8Array)) throw notFound("Logo");
        return blob(file.bytes, String(file.mimeType ?? "application/octet-stream"));
      },
    }),
  ];
}
