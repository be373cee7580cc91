import { eventGroupsRequest, eventListRequest } from "@vornhal/model/requests";
import { ok } from "../../http/reply.ts";
import { signedInRoute, type Route } from "../../http/router.ts";
import { parseBody } from "../../http/validate.ts";
import type { ServiceContext } from "../../service-context.ts";
import { eventGroupsOf } from "./event-groups-view.ts";
import { listEnquiries } from "./event-list.ts";
import { requireEventOf } from "./sourcing-store.ts";

const viewPlaced = { kind: "session", permissions: ["procurement.viewAlreadyPlacedEnquiries"] } as const;

/** The procurement enquiries list and one event's detail. */
export function eventListRoutes(ctx: ServiceContext): Route[] {
  return [
    signedInRoute({
      request: eventListRequest,
      access: viewPlaced,
      handle: ({ body, session }) => ok(listEnquiries(ctx, session.firmId, parseBody(eventListRequest.body, body))),
    }),
    signedInRoute({
      request: eventGroupsRequest,
      access: viewPlaced,
      handle: ({ body, session, user }) => ok(eventGroupsOf(ctx, requireEventOf(ctx, session.firmId, body), user)),
    }),
  ];
}
