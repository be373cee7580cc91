import type { EnquiryState } from "@vornhal/model/records/enquiryLifecycle";
import { z } from "zod";
import { parseBody } from "../http/validate.ts";
import type { ServiceContext } from "../service-context.ts";
import type { StoredRecord } from "../store/record-store.ts";
import { ApiError } from "../http/api-error.ts";
import { isLive } from "../routes/deleted-records.ts";
import { requireOwnRecord } from "../routes/master-records/party-writes.ts";

/** The record kinds of an enquiry's life, by their record type names. */
export const enquiryKind = "Enquiry";
export const enquiryEditLogKind = "EnquiryEditLogs";
export const quotationDraftKind = "QuotationDraft";
export const quotationQueueKind = "QuotationQueue";
export const enquiryNoteKind = "EnquiryNote";
export const orderKind = "Order";
export const orderNoteKind = "OrderNote";

/** The firm's enquiry named by the body field `field`: 400 for a malformed id, 404 for another firm's or none. */
export function requireEnquiryOf(ctx: ServiceContext, firmId: string, body: unknown, field: "_id" | "enquiryId"): StoredRecord {
  const request = parseBody(z.object({ [field]: z.string({ error: `${field} is required` }) }), body);
  return requireOwnRecord(ctx, enquiryKind, firmId, request[field], "Enquiry");
}

/**
 * An enquiry has one live sales order at most: converting it, or restoring one of its deleted
 * orders, is refused (409) while another live order of it exists.
 */
export function requireNoOtherLiveOrder(ctx: ServiceContext, firmId: string, enquiryId: unknown, message: string, exceptOrderId?: string): void {
  if (typeof enquiryId !== "string" || enquiryId === "") return;
  const other = ctx.store.find(
    orderKind,
    (order) => order.firmId === firmId && isLive(order) && order.originalEnquiryId === enquiryId && order._id !== exceptOrderId,
  );
  if (other) throw new ApiError(409, "ALREADY_CONVERTED", message);
}

/** The records that belong to one enquiry and go when it goes. */
export const enquiryDependents = [enquiryEditLogKind, quotationDraftKind, quotationQueueKind] as const;

export function recordsOfEnquiry(ctx: ServiceContext, kind: string, enquiry: StoredRecord): StoredRecord[] {
  return ctx.store.list(kind, enquiry.firmId, (record) => record.enquiryId === enquiry._id);
}

/** The fields of a stored enquiry the lifecycle rules read. */
export function enquiryStateOf(enquiry: StoredRecord): EnquiryState {
  const po = enquiry.po !== null && typeof enquiry.po === "object" ? (enquiry.po as { hasPoArrived?: unknown }) : undefined;
  return {
    currentStatus: typeof enquiry.currentStatus === "string" ? enquiry.currentStatus : undefined,
    isQueued: enquiry.isQueued === true,
    po: po ? { hasPoArrived: po.hasPoArrived === true } : undefined,
  };
}

/** An enquiry's universal note, when one was saved. */
export const enquiryNoteOf = (ctx: ServiceContext, enquiry: StoredRecord): StoredRecord | undefined =>
  ctx.store.list(enquiryNoteKind, enquiry.firmId, (note) => note.enquiryId === enquiry._id)[0];

/** Writes an enquiry's universal note: over the one it has, else as its first. */
export function storeEnquiryNote(ctx: ServiceContext, enquiry: StoredRecord, change: Record<string, unknown>): void {
  const note = enquiryNoteOf(ctx, enquiry);
  if (note) ctx.store.update(enquiryNoteKind, note._id, change);
  else ctx.store.insert(enquiryNoteKind, { firmId: enquiry.firmId, enquiryId: enquiry._id, ...change });
}
