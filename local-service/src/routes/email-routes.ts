import { emailResolveRequest } from "@vornhal/model/requests";
import { ok } from "../http/reply.ts";
import { signedInRoute, type Route } from "../http/router.ts";
import { parseBody } from "../http/validate.ts";
import { resolveSendingAccounts } from "../mail/sending-accounts.ts";
import type { ServiceContext } from "../service-context.ts";

/** The mail requests every sending page shares. */
export function emailRoutes(ctx: ServiceContext): Route[] {
  return [
    signedInRoute({
      request: emailResolveRequest,
      access: { kind: "session" },
      handle: ({ body, session, user }) => {
        const { useCase } = parseBody(emailResolveRequest.body, body);
        return ok(resolveSendingAccounts(ctx.store, session.firmId, user._id, useCase));
      },
    }),
  ];
}
