import { attachmentRequirementsRequest } from "@vornhal/model/requests";
import { ok } from "../../http/reply.ts";
import { signedInRoute, type Route } from "../../http/router.ts";
import type { ServiceContext } from "../../service-context.ts";
import { readMiscSettings } from "../settings/misc-settings.ts";

/** The firm's rules on which uploads need a file, as the forms that upload read them. */
export function attachmentRequirementsRoutes(ctx: ServiceContext): Route[] {
  return [
    signedInRoute({
      request: attachmentRequirementsRequest,
      access: { kind: "session" },
      handle: ({ session }) => {
        const settings = readMiscSettings(ctx.store, session.firmId);
        return ok({
          deliveryReceiptAttachmentRequired: settings.deliveryReceiptAttachmentRequired === true,
          stockArrivalAttachmentRequired: settings.stockArrivalAttachmentRequired === true,
          challanNumberMode: settings.challanNumberMode,
          sampleNumberMode: settings.sampleNumberMode,
        });
      },
    }),
  ];
}
