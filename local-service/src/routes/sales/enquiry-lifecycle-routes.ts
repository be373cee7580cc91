import {
  enquiryOperationRights,
  enquiryStateAllows,
  enquiryStatusAfter,
  type EnquiryOperation,
} from "@vornhal/model/records/enquiryLifecycle";
import { enquiryDeleteRequest, enquiryMarkLostRequest, enquiryReopenLostRequest, enquiryUnqueueRequest, type ServiceRequest } from "@vornhal/model/requests";
import { filesNamedBy, releaseFiles } from "../../files/file-references.ts";
import { ApiError } from "../../http/api-error.ts";
import { ok } from "../../http/reply.ts";
import { signedInRoute, type Route } from "../../http/router.ts";
import type { ServiceContext } from "../../service-context.ts";
import type { StoredRecord } from "../../store/record-store.ts";
import { reviseEnquiry } from "./enquiry-edit-log.ts";
import { enquiryDependents, enquiryKind, enquiryStateOf, recordsOfEnquiry, requireEnquiryOf } from "./enquiry-store.ts";

/** Why the state refuses each operation that depends on it. */
const stateRefusals: Partial<Record<EnquiryOperation, string>> = {
  markLost: "Only a submitted enquiry can be marked as lost.",
  reopenLost: "Only a lost enquiry can be reopened.",
  unqueue: "This enquiry is not queued.",
  convertToOrder: "Only an enquiry whose purchase order has arrived can be converted to a sales order.",
};

/** Refuses the operation unless the enquiry's state allows it. */
export function requireStateAllows(operation: EnquiryOperation, enquiry: StoredRecord): void {
  if (!enquiryStateAllows[operation](enquiryStateOf(enquiry))) {
    throw new ApiError(409, "INVALID_ENQUIRY_STATE", stateRefusals[operation] ?? "The enquiry's state does not allow this.");
  }
}

const accessFor = (operation: EnquiryOperation) => ({ kind: "session", permissions: [enquiryOperationRights[operation]] }) as const;

/** Mark-lost and reopen-lost: a status change, kept in the edit log like an edit. */
function statusRoute(ctx: ServiceContext, operation: "markLost" | "reopenLost", request: ServiceRequest, message: string): Route {
  return signedInRoute({
    request,
    access: accessFor(operation),
    handle: ({ body, session, user }) => {
      const enquiry = requireEnquiryOf(ctx, session.firmId, body, "_id");
      requireStateAllows(operation, enquiry);
      // A lost enquiry's queued quotation is no longer awaited: marking it lost also unqueues it.
      const unqueued = operation === "markLost" ? { isQueued: false, queuedBy: undefined, queuedAt: undefined } : {};
      reviseEnquiry(ctx, enquiry, { currentStatus: enquiryStatusAfter[operation], ...unqueued }, user._id);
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
        const enquiry = requireEnquiryOf(ctx, session.firmId, body, "_id");
        requireStateAllows("unqueue", enquiry);
        ctx.store.update(enquiryKind, enquiry._id, { isQueued: false, queuedBy: undefined, queuedAt: undefined, updatedBy: user._id });
        return ok(null, "Enquiry unqueued.");
      },
    }),
    signedInRoute({
      request: enquiryDeleteRequest,
      access: accessFor("delete"),
      handle: ({ body, session }) => {
        const enquiry = requireEnquiryOf(ctx, session.firmId, body, "_id");
        // Its edit logs, quotation drafts and queued mails mean nothing without it.
        const dependents = enquiryDependents.flatMap((kind) => recordsOfEnquiry(ctx, kind, enquiry).map((record) => ({ kind, record })));
        const files = filesNamedBy(ctx, [enquiry, ...dependents.map(({ record }) => record)]);
        for (const { kind, record } of dependents) ctx.store.remove(kind, record._id);
        ctx.store.remove(enquiryKind, enquiry._id);
        // Its files go too, unless a product, an order or another record still names them.
        releaseFiles(ctx, files);
        return ok(null, "Enquiry deleted.");
      },
    }),
  ];
}
