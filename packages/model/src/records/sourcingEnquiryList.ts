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
export type EnquiryListRow = {
  _id: string;
  rfqNoFormatted: string | null;
  supplierNames: string[];
  supplierContactPersonNames: string[];
  productHeadNames: string[];
  productCodeNames: string[];
  currentStatus: SourcingEventStatus;
  releasedAt: number | null;
  closingDate: number | null;
  createdAt: number | null;
};

/** The event's own facts as its detail shows them. */
export type EventDetailFacts = {
  _id: string;
  rfqNoFormatted: string | null;
  eventNo: string | null;
  currentStatus: SourcingEventStatus;
  releasedAt: number | null;
  releasedByName: string | null;
  closingDate: number | null;
  createdByName: string | null;
  createdAt: number | null;
  effectiveAwards: number;
  lineItemCount: number;
  closedAt: number | null;
  closedByName: string | null;
  closeReason: string | null;
  notes: string;
  hasBeenReopened: boolean;
};

/** One vendor invitation of the event with the lines it was asked for. */
export type EventVendorGroup = {
  invitationId: string;
  supplierName: string;
  contactPersonName: string | null;
  contactPersonEmail: string | null;
  status: string;
  followUpsSent: number;
  lines: Array<{ lineItemId: string; productCodeName: string; quantity: number; unitName: string; makes: Array<{ name: string }> }>;
};

/** `event/groups`. */
export type EventGroupsView = { event: EventDetailFacts; groups: EventVendorGroup[] };
