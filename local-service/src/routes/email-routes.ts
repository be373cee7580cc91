import { resolveSendingAccountsRequest } from "@vornhal/model/mail/mailPolicy";
import { ok } from "../http/reply.ts";
import { signedInRoute, type Route } from "../http/router.ts";
import { parseBody } from "../http/validate.ts";
import { resolveSendingAccounts } from "../mail/sending-accounts.ts";
import type { ServiceContext } from "../service-context.ts";

/** The mail requests every sending page shares. */
export function emailRoutes(ctx: ServiceContext): Route[] {
  return [
    signedInRoute({
      path: "/api/v1/email/resolve",
      access: { kind: "session" },
      handle: ({ body, session, user }) => {
        const { useCase } = parseBody(resolveSendingAccountsRequest, body);
        return ok(resolveSendingAccounts(ctx.store, session.firmId, user._id, useCase));
      },
    }),
  ];
}
