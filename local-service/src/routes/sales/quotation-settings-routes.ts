import { quotationColumnDefaultsGetRequest, quotationRecipientInfoRequest } from "@vornhal/model/requests";
import { ok } from "../../http/reply.ts";
import { signedInRoute, type Route } from "../../http/router.ts";
import type { ServiceContext } from "../../service-context.ts";
import { quotationPreparers } from "./quotation-draft-routes.ts";
import { readRecipientInfo } from "./quotation-personalisation.ts";

/** What the quotation dialog reads of the firm's and the user's quotation settings. */
export function quotationSettingsRoutes(ctx: ServiceContext): Route[] {
  return [
    signedInRoute({
      request: quotationRecipientInfoRequest,
      access: quotationPreparers,
      handle: ({ session }) => ok(readRecipientInfo(ctx.store, session.firmId)),
    }),
    signedInRoute({
      request: quotationColumnDefaultsGetRequest,
      access: { kind: "session" },
      handle: ({ user }) => {
        const stored = user.quotationColumnDefaults;
        return ok({ quotationColumnDefaults: stored !== null && typeof stored === "object" ? stored : null });
      },
    }),
  ];
}
