import {
  deliveryNoteNumberRequests,
  miscSettingsGetRequest,
  miscSettingsUpdateRequest,
  sampleDeliveryNumberRequests,
  type DeliveryCounterRequests,
} from "@vornhal/model/requests";
import type { PermissionPath } from "../../auth/permissions.ts";
import { ok } from "../../http/reply.ts";
import { signedInRoute, type Route } from "../../http/router.ts";
import { parseBody } from "../../http/validate.ts";
import type { ServiceContext } from "../../service-context.ts";
import { readCounter, setCounter, type DocumentCounterName } from "../../store/document-counters.ts";
import { readMiscSettings, updateMiscSettings } from "./misc-settings.ts";

/**
 * The miscellaneous settings, the sample-delivery and delivery-note numbering among them, are
 * the firm owner's, read and written: employees must not see them (the purchase-price markup
 * works only while staff do not know it). Staff pages learn the numbering modes elsewhere.
 */
const ownerOnly: PermissionPath[] = ["admin.isAdmin"];

function deliveryCounterRoutes(ctx: ServiceContext, requests: DeliveryCounterRequests, counter: DocumentCounterName): Route[] {
  return [
    signedInRoute({
      request: requests.counter,
      access: { kind: "session" },
      handle: ({ session }) => ok({ counter: readCounter(ctx.store, session.firmId, counter) }),
    }),
    signedInRoute({
      request: requests.resetCounter,
      access: { kind: "session", permissions: ownerOnly },
      handle: ({ body, session }) => {
        const { value } = parseBody(requests.resetCounter.body, body);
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
      request: miscSettingsGetRequest,
      access: { kind: "session", permissions: ownerOnly },
      handle: ({ session }) => ok(readMiscSettings(ctx.store, session.firmId)),
    }),
    signedInRoute({
      request: miscSettingsUpdateRequest,
      access: { kind: "session", permissions: ownerOnly },
      handle: ({ body, session }) => {
        updateMiscSettings(ctx.store, session.firmId, parseBody(miscSettingsUpdateRequest.body, body));
        return ok(readMiscSettings(ctx.store, session.firmId), "Settings saved");
      },
    }),
    ...deliveryCounterRoutes(ctx, sampleDeliveryNumberRequests, "sampleDelivery"),
    ...deliveryCounterRoutes(ctx, deliveryNoteNumberRequests, "deliveryNote"),
  ];
}
