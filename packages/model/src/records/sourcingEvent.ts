import { z } from "zod";
import { hsnCodeNumber, idListDefaultEmpty, longText, moneyAmount, quantityValue, shortText, time } from "../common";
import { objectId } from "../objectId";

export const sourcingEventStatuses = ["draft", "released", "quoted", "awarded", "closed"] as const;
export type SourcingEventStatus = (typeof sourcingEventStatuses)[number];
const sourcingEventStatus = z.enum(sourcingEventStatuses);

export const sourcingAuditActions = [
  "create",
  "update",
  "matrix-change",
  "release",
  "follow-up",
  "quotation-submit",
  "award-place",
  "award-revert",
  "cancel",
  "close",
  "reopen",
  "auto-no-bid",
  "vendor-emailed",
  "po-generated",
] as const;
export type SourcingAuditAction = (typeof sourcingAuditActions)[number];

const nonNegativeInt = z.number().int().min(0);

export const sourcingLineItem = z.object({
  sourceEnquiryId: objectId.nullable().optional(),
  sourceProductIndex: nonNegativeInt.nullable().optional(),
  sourceEnquiryProductOid: objectId.nullable().optional(),
  idOfProductCode: objectId,
  make: idListDefaultEmpty,
  unit: objectId,
  quantity: quantityValue.positive(),
  hsnCode: hsnCodeNumber.optional(),
  description: longText().default(""),
  customerTargetRate: moneyAmount.min(0).optional(),
});
export type SourcingLineItem = z.infer<typeof sourcingLineItem>;

export const sourcingAward = z.object({
  lineItemId: objectId,
  vendorInvitationId: objectId,
  quotationLineId: objectId,
  awardedQty: quantityValue.positive(),
  awardedRate: moneyAmount.min(0),
  marginPercent: z.number().min(0).max(1000).optional(),
  awardedBy: objectId,
  awardedAt: time,
  revertedAt: time.nullable().optional(),
  revertedBy: objectId.nullable().optional(),
  revertReason: longText().nullable().optional(),
});
export type SourcingAward = z.infer<typeof sourcingAward>;

export const sourcingAuditEntry = z.object({
  at: time,
  by: objectId.nullable().optional(),
  action: z.enum(sourcingAuditActions),
  fromStatus: sourcingEventStatus.nullable().optional(),
  toStatus: sourcingEventStatus.nullable().optional(),
  ip: z.string().nullable().optional(),
  ua: z.string().nullable().optional(),
  meta: z.unknown().optional(),
});
export type SourcingAuditEntry = z.infer<typeof sourcingAuditEntry>;

export const sourcingEventSchema = z.object({
  eventNo: shortText().nullable().optional(),
  rfqNo: z.object({ base: nonNegativeInt.nullable().optional() }).nullable().optional(),
  notes: longText().default(""),
  sourceEnquiries: z.array(objectId).min(1),
  lineItems: z.array(sourcingLineItem).min(1),
  currentStatus: sourcingEventStatus.default("draft"),
  awards: z.array(sourcingAward).default(() => []),
  releasedAt: time.nullable().optional(),
  releasedBy: objectId.nullable().optional(),
  closedAt: time.nullable().optional(),
  closedBy: objectId.nullable().optional(),
  closeReason: longText().nullable().optional(),
  cancelledAt: time.nullable().optional(),
  cancelledBy: objectId.nullable().optional(),
  cancelReason: longText().nullable().optional(),
  commonAttachments: idListDefaultEmpty,
  closingDate: time.nullable().optional(),
  createdBy: objectId,
  updatedBy: objectId.optional(),
  currentVersion: nonNegativeInt.default(0),
  auditLog: z.array(sourcingAuditEntry).default(() => []),
});
export type SourcingEvent = z.infer<typeof sourcingEventSchema>;

/** A line of an event as the pages read it. */
export type SourcingLineItemView = SourcingLineItem & { _id: string };

/** An event as the sourcing pages read it: the stored record, its id and the service's display fields. */
export type SourcingEventView = Omit<SourcingEvent, "lineItems"> & {
  _id: string;
  lineItems: SourcingLineItemView[];
  /** The event's RFQ number as the service formats it; absent before release. */
  rfqNoFormatted?: string | null;
  /** Set once the event has been reopened after a close. */
  hasBeenReopened?: boolean;
};

/** Whether a lifecycle entry is about the whole event or one vendor's invitation. */
export type LifecycleScope = "event" | "invitation";

/**
 * One audit entry as `event/lifecycle` answers it: flattened, with the user's name, the
 * vendor it concerns and the reason and closing date of a close or reopen. For an entry of
 * scope "invitation" the statuses are the invitation's.
 */
export const lifecycleEntryView = z.object({
  at: z.number(),
  action: z.string(),
  byName: z.string().nullable().optional(),
  scope: z.enum(["event", "invitation"]),
  vendorLabel: z.string().nullable().optional(),
  fromStatus: z.string().nullable().optional(),
  toStatus: z.string().nullable().optional(),
  reason: z.string().nullable().optional(),
  closingDate: z.number().nullable().optional(),
});
export type LifecycleEntryView = z.infer<typeof lifecycleEntryView>;
