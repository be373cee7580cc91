import { z } from "zod";
import { objectId } from "../objectId";
import { sourcingEventStatuses, type SourcingEventStatus } from "./sourcingEvent";

/** The statuses of a placed request for quotation: every one but the open cart's "draft". */
export const placedEventStatuses: readonly SourcingEventStatus[] = sourcingEventStatuses.filter((status) => status !== "draft");

export const ENQUIRY_LIST_PAGE_SIZE = 20;

/** The one order the list knows: the latest release first. */
export const enquiryListSorts = ["released_desc"] as const;

/** `event/list`: the filters (each left out when empty), the page from 0 and its size. */
export const enquiryListRequest = z.object({
  statuses: z.array(z.enum(sourcingEventStatuses)).optional(),
  supplierId: objectId.optional(),
  supplierContactPersonId: objectId.optional(),
  productHeadId: objectId.optional(),
  productCodeId: objectId.optional(),
  page: z.number().int().min(0).default(0),
  limit: z.number().int().min(1).max(100).default(ENQUIRY_LIST_PAGE_SIZE),
  sortBy: z.enum(enquiryListSorts).default("released_desc"),
});
export type EnquiryListRequest = z.input<typeof enquiryListRequest>;

/** One placed request for quotation as the list shows it; times are epoch milliseconds. */
export const enquiryListRow = z.object({
  _id: z.string(),
  rfqNoFormatted: z.string().nullable(),
  supplierNames: z.array(z.string()),
  supplierContactPersonNames: z.array(z.string()),
  productHeadNames: z.array(z.string()),
  productCodeNames: z.array(z.string()),
  currentStatus: z.enum(sourcingEventStatuses),
  releasedAt: z.number().nullable(),
  closingDate: z.number().nullable(),
  createdAt: z.number().nullable(),
});
export type EnquiryListRow = z.infer<typeof enquiryListRow>;

/** The event's own facts as its detail shows them. */
export const eventDetailFacts = z.object({
  _id: z.string(),
  rfqNoFormatted: z.string().nullable(),
  eventNo: z.string().nullable(),
  currentStatus: z.enum(sourcingEventStatuses),
  releasedAt: z.number().nullable(),
  releasedByName: z.string().nullable(),
  closingDate: z.number().nullable(),
  createdByName: z.string().nullable(),
  createdAt: z.number().nullable(),
  effectiveAwards: z.number(),
  lineItemCount: z.number(),
  closedAt: z.number().nullable(),
  closedByName: z.string().nullable(),
  closeReason: z.string().nullable(),
  notes: z.string(),
  hasBeenReopened: z.boolean(),
});
export type EventDetailFacts = z.infer<typeof eventDetailFacts>;

/** One vendor invitation of the event with the lines it was asked for. */
export const eventVendorGroup = z.object({
  invitationId: z.string(),
  supplierName: z.string(),
  contactPersonName: z.string().nullable(),
  contactPersonEmail: z.string().nullable(),
  status: z.string(),
  followUpsSent: z.number(),
  lines: z.array(
    z.object({
      lineItemId: z.string(),
      productCodeName: z.string(),
      quantity: z.number(),
      unitName: z.string(),
      makes: z.array(z.object({ name: z.string() })),
    }),
  ),
});
export type EventVendorGroup = z.infer<typeof eventVendorGroup>;

/** `event/groups`. */
export const eventGroupsView = z.object({ event: eventDetailFacts, groups: z.array(eventVendorGroup) });
export type EventGroupsView = z.infer<typeof eventGroupsView>;
