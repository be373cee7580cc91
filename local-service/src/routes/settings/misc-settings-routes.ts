import { miscSettingsUpdateSchema } from "@vornhal/model/miscSettings";
import type { PermissionPath } from "../../auth/permissions.ts";
import { ok } from "../../http/reply.ts";
import { signedInRoute, type Route } from "../../http/router.ts";
import { parseBody } from "../../http/validate.ts";
import type { ServiceContext } from "../../service-context.ts";
import { readCounter, setCounter, type DocumentCounterName } from "../../store/document-counters.ts";
import { readMiscSettings, updateMiscSettings } from "./misc-settings.ts";
import { resetCounterBody } from "./number-config-routes.ts";

/**
 * The miscellaneous settings, the sample-delivery and delivery-note numbering among them, are
 * the firm owner's, read and written: employees must not see them (the purchase-price markup
 * works only while staff do not know it). Staff pages learn the numbering modes elsewhere.
 */
const ownerOnly: PermissionPath[] = ["admin.isAdmin"];

function deliveryCounterRoutes(ctx: ServiceContext, basePath: string, counter: DocumentCounterName): Route[] {
  return [
    signedInRoute({
      path: `${basePath}/counter`,
      access: { kind: "session" },
      handle: ({ session }) => ok({ counter: readCounter(ctx.store, session.firmId, counter) }),
    }),
    signedInRoute({
      path: `${basePath}/reset-counter`,
      access: { kind: "session", permissions: ownerOnly },
      handle: ({ body, session }) => {
        const { value } = parseBody(resetCounterBody, body);
        setCounter(ctx.store, session.firmId, counter, value);
        return ok({ counter: value }, `Counter set to ${value}`);
      },
    }),
  ];
}

/** The firm's miscellaneous settings and the counters of sample deliveries and delivery notes. */
export function miscSettingsRoutes(ctx: ServiceContext): Route[] {
  return [
    signedInRoute({
      path: "/api/v1/firms/misc-settings/get",
      access: { kind: "session", permissions: ownerOnly },
      handle: ({ session }) => ok(readMiscSettings(ctx.store, session.firmId)),
    }),
    signedInRoute({
      path: "/api/v1/firms/misc-settings/update",
      access: { kind: "session", permissions: ownerOnly },
      handle: ({ body, session }) => {
        updateMiscSettings(ctx.store, session.firmId, parseBody(miscSettingsUpdateSchema, body));
        return ok(readMiscSettings(ctx.store, session.firmId), "Settings saved");
      },
    }),
    ...deliveryCounterRoutes(ctx, "/api/v1/records/sample-delivery-number", "sampleDelivery"),
    ...deliveryCounterRoutes(ctx, "/api/v1/records/delivery-note-number", "deliveryNote"),
  ];
}
