import { z } from "zod";
import { defineRequest } from "./serviceRequest";
import { quotationQueueItem } from "./quotations";

const optionalId = z.string().min(1).optional();

/** A page of the enquiries awaiting their customer's purchase order, under the filters. */
export const followUpListBody = z.object({
  filters: z
    .object({ idOfCustomer: optionalId, idOfContactPerson: optionalId, idOfProductHead: optionalId, idOfProductCode: optionalId })
    .default({}),
  skip: z.number().int().min(0).default(0),
  limit: z.number().int().min(1).max(100).default(10),
});
export type FollowUpListBody = z.infer<typeof followUpListBody>;

/** An enquiry awaiting its customer's purchase order, with the names its rows show. */
export const followUpRow = z.looseObject({
  _id: z.string(),
  idOfCustomer: z.string().optional(),
  nameOfCustomer: z.string().nullish(),
  idOfContactPerson: z.string().optional(),
  nameOfContactPerson: z.string().nullish(),
  // The enquiry's lines with their names, as the enquiry view fills them in.
  products: z.array(z.looseObject({ idOfProductCode: z.string().optional() })).optional(),
  enquiryNo: z.string().optional(),
  dateOfEnquiry: z.number().optional(),
  quotationNo: z.object({ base: z.number(), revision: z.number() }).partial().nullish(),
  revisionLabel: z.string(),
  offerlogs: z.array(z.object({ offerSendDate: z.number().optional() })).optional(),
  followupSendDates: z.array(z.number()),
});
export type FollowUpRow = z.infer<typeof followUpRow>;

export const followUpListRequest = defineRequest("/api/v1/records/followup/list", {
  body: followUpListBody,
  reply: z.object({ items: z.array(followUpRow), nextSkip: z.number(), hasMore: z.boolean() }),
});

const enquiryBody = z.object({ enquiryId: z.string() });

/** An enquiry's follow-up mails. */
export const followUpHistoryRequest = defineRequest("/api/v1/records/followup/history", {
  body: enquiryBody,
  reply: z.object({ items: z.array(quotationQueueItem) }),
});

/** The last quotation delivered for an enquiry, null when none was. */
export const followUpLatestQuotationRequest = defineRequest("/api/v1/records/followup/latest-quotation", {
  body: enquiryBody,
  reply: z.object({ item: quotationQueueItem.nullable() }),
});

const bulkSendOutcome = { queued: z.number(), skipped: z.array(z.record(z.string(), z.string())) };

/** Queues a follow-up mail for each named enquiry still awaiting its purchase order; the others come back as skipped. */
export const followUpBulkSendRequest = defineRequest("/api/v1/records/followup/bulk-send", {
  body: z.object({
    enquiryIds: z.array(z.string().min(1)).min(1, { error: "Pick at least one enquiry." }).max(200),
    emailAccountId: z.string({ error: "emailAccountId is required" }).min(1, { error: "emailAccountId is required" }),
  }),
  reply: z.object(bulkSendOutcome),
  extras: z.object(bulkSendOutcome),
});
