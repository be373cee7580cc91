import { enquiryStateAllows, enquiryStatusAfter, type EnquiryOperation } from "@vornhal/model/records/enquiryLifecycle";
import { filesNamedBy, releaseFiles } from "../files/file-references.ts";
import { ApiError } from "../http/api-error.ts";
import type { ServiceContext } from "../service-context.ts";
import type { StoredRecord } from "../store/record-store.ts";
import { reviseEnquiry } from "./enquiry-revisions.ts";
import { enquiryDependents, enquiryKind, enquiryStateOf, recordsOfEnquiry } from "./enquiry-store.ts";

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

/** Mark-lost and reopen-lost: a status change, kept in the edit log like an edit. */
export function changeEnquiryStatus(ctx: ServiceContext, enquiry: StoredRecord, operation: "markLost" | "reopenLost", userId: string): void {
  requireStateAllows(operation, enquiry);
  // A lost enquiry's queued quotation is no longer awaited: marking it lost also unqueues it.
  const unqueued = operation === "markLost" ? { isQueued: false, queuedBy: undefined, queuedAt: undefined } : {};
  reviseEnquiry(ctx, enquiry, { currentStatus: enquiryStatusAfter[operation], ...unqueued }, userId);
}

/** Takes a queued enquiry out of the approval queue. */
export function unqueueEnquiry(ctx: ServiceContext, enquiry: StoredRecord, userId: string): void {
  requireStateAllows("unqueue", enquiry);
  ctx.store.update(enquiryKind, enquiry._id, { isQueued: false, queuedBy: undefined, queuedAt: undefined, updatedBy: userId });
}

/** Removes an enquiry with its edit logs, quotation drafts and queued mails, which mean nothing without it. */
export function deleteEnquiry(ctx: ServiceContext, enquiry: StoredRecord): void {
  const dependents = enquiryDependents.flatMap((kind) => recordsOfEnquiry(ctx, kind, enquiry).map((record) => ({ kind, record })));
  const files = filesNamedBy(ctx, [enquiry, ...dependents.map(({ record }) => record)]);
  for (const { kind, record } of dependents) ctx.store.remove(kind, record._id);
  ctx.store.remove(enquiryKind, enquiry._id);
  // Its files go too, unless a product, an order or another record still names them.
  releaseFiles(ctx, files);
}
