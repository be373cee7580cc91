import { automationFlagsRequest } from "@vornhal/model/requests";
import { ok } from "../../http/reply.ts";
import { signedInRoute, type Route } from "../../http/router.ts";
import type { ServiceContext } from "../../service-context.ts";
import { readMiscSettings } from "../settings/misc-settings.ts";

/** Which customer and supplier mails the firm sends by itself, read by every page that would send them by hand. */
export function automationFlagsRoutes(ctx: ServiceContext): Route[] {
  return [
    signedInRoute({
      request: automationFlagsRequest,
      access: { kind: "session" },
      handle: ({ session }) => {
        const settings = readMiscSettings(ctx.store, session.firmId);
        return ok({
          autoSendOrderAcknowledgment: settings.autoSendOrderAcknowledgment === true,
          autoSendDeliveryReceiptOnApproval: settings.autoSendDeliveryReceiptOnApproval === true,
          autoSendArrivalReceiptOnApproval: settings.autoSendArrivalReceiptOnApproval === true,
        });
      },
    }),
  ];
}
