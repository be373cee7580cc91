import { enquiryOperationRights, type EnquiryOperation } from "@vornhal/model/records/enquiryLifecycle";
import {
  enquiryDeleteRequest,
  enquiryMarkLostRequest,
  enquiryReopenLostRequest,
  enquiryUnqueueRequest,
  type ServiceRequest,
} from "@vornhal/model/requests";
import { ok } from "../../http/reply.ts";
import { signedInRoute, type Route } from "../../http/router.ts";
import type { ServiceContext } from "../../service-context.ts";
import { changeEnquiryStatus, deleteEnquiry, unqueueEnquiry } from "../../sales/enquiry-lifecycle.ts";
import { requireEnquiryOf } from "../../sales/enquiry-store.ts";

const accessFor = (operation: EnquiryOperation) => ({ kind: "session", permissions: [enquiryOperationRights[operation]] }) as const;

/** Mark-lost and reopen-lost: a status change, kept in the edit log like an edit. */
function statusRoute(ctx: ServiceContext, operation: "markLost" | "reopenLost", request: ServiceRequest, message: string): Route {
  return signedInRoute({
    request,
    access: accessFor(operation),
    handle: ({ body, session, user }) => {
      changeEnquiryStatus(ctx, requireEnquiryOf(ctx, session.firmId, body, "_id"), operation, user._id);
      return ok(null, message);
    },
  });
}

/** The lifecycle operations the enquiry pages run outside the enquiry's forms. */
export function enquiryLifecycleRoutes(ctx: ServiceContext): Route[] {
  return [
    statusRoute(ctx, "markLost", enquiryMarkLostRequest, "Enquiry marked as lost."),
    statusRoute(ctx, "reopenLost", enquiryReopenLostRequest, "Enquiry reopened as submitted."),
    signedInRoute({
      request: enquiryUnqueueRequest,
      access: accessFor("unqueue"),
      handle: ({ body, session, user }) => {
        unqueueEnquiry(ctx, requireEnquiryOf(ctx, session.firmId, body, "_id"), user._id);
        return ok(null, "Enquiry unqueued.");
      },
    }),
    signedInRoute({
      request: enquiryDeleteRequest,
      access: accessFor("delete"),
      handle: ({ body, session }) => {
        deleteEnquiry(ctx, requireEnquiryOf(ctx, session.firmId, body, "_id"));
        return ok(null, "Enquiry deleted.");
      },
    }),
  ];
}
