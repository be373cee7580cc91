import { eventCloseRequest, eventLifecycleRequest, eventReopenRequest, invitationTransitionRequest } from "@vornhal/model/requests";
import { sourcingOperationRights, type SourcingOperation } from "@vornhal/model/records/sourcingLifecycle";
import { ok } from "../../http/reply.ts";
import { signedInRoute, type Route } from "../../http/router.ts";
import { parseBody } from "../../http/validate.ts";
import type { ServiceContext } from "../../service-context.ts";
import { lifecycleEntries } from "./event-lifecycle-view.ts";
import { requireEventOf, requireInvitationOf } from "./sourcing-store.ts";
import { closeEvent, closeInvitation, reopenEvent, reopenInvitation } from "./sourcing-transitions.ts";

const accessFor = (operation: SourcingOperation) => ({ kind: "session", permissions: sourcingOperationRights[operation] }) as const;

const blankToUndefined = (text: string | undefined) => (text?.trim() ? text.trim() : undefined);

const vendorTransitions = {
  close: { operation: "closeVendor", run: closeInvitation },
  reopen: { operation: "reopenVendor", run: reopenInvitation },
} as const;

/** `invitation/close` or `invitation/reopen`: one vendor of the event. */
function vendorRoute(ctx: ServiceContext, name: keyof typeof vendorTransitions, message: string): Route {
  const { operation, run } = vendorTransitions[name];
  return signedInRoute({
    request: invitationTransitionRequest(name),
    access: accessFor(operation),
    handle: ({ body, session, user }) => {
      const event = requireEventOf(ctx, session.firmId, body);
      run(ctx, event, requireInvitationOf(ctx, event, body), user._id);
      return ok(null, message);
    },
  });
}

/** Close and reopen of an event and of one vendor, and the lifecycle viewer's trail. */
export function eventLifecycleRoutes(ctx: ServiceContext): Route[] {
  return [
    signedInRoute({
      request: eventCloseRequest,
      access: accessFor("closeEvent"),
      handle: ({ body, session, user }) => {
        const event = requireEventOf(ctx, session.firmId, body);
        closeEvent(ctx, event, user._id, blankToUndefined(parseBody(eventCloseRequest.body, body).reason));
        return ok(null, "Enquiry closed.");
      },
    }),
    signedInRoute({
      request: eventReopenRequest,
      access: accessFor("reopenEvent"),
      handle: ({ body, session, user }) => {
        const event = requireEventOf(ctx, session.firmId, body);
        const request = parseBody(eventReopenRequest.body, body);
        reopenEvent(ctx, event, user._id, request.closingDate, blankToUndefined(request.reason));
        return ok(null, "Enquiry reopened.");
      },
    }),
    vendorRoute(ctx, "close", "Vendor closed."),
    vendorRoute(ctx, "reopen", "Vendor reopened."),
    signedInRoute({
      request: eventLifecycleRequest,
      access: { kind: "session", permissions: ["procurement.viewAlreadyPlacedEnquiries"] },
      handle: ({ body, session }) => {
        const event = requireEventOf(ctx, session.firmId, body);
        const { vendorInvitationId } = parseBody(eventLifecycleRequest.body, body);
        const invitationId = vendorInvitationId ? requireInvitationOf(ctx, event, body)._id : undefined;
        return ok({ entries: lifecycleEntries(ctx, event, invitationId) });
      },
    }),
  ];
}
