import { z } from "zod";

export const recordPopulateKeys = [
  "customer",
  "contactPerson",
  "productCode",
  "productDescription",
  "customerDetails",
  "cpDetails",
  "productHead",
  "attachments",
] as const;

export const recordSortKeys = ["enquiryNo", "offerNo", "dateOfEnquiry", "poDate", "offerDate", "createdAt", "updatedAt", "amount"] as const;

/** Longest "Enquiry No. contains" text a filter may carry. */
export const maxEnquiryNoFilterLength = 200;

/** A day bound of a date-range filter: the text of that day's UTC midnight in epoch milliseconds. */
const dayBound = z.string().regex(/^-?\d{1,15}$/, "a date bound is the text of epoch milliseconds");

/** The enquiry filter: what the enquiry bank sends and the service applies. */
export const recordViewFilters = z.object({
  customerId: z.string().optional(),
  contactPersonId: z.string().optional(),
  productCodeId: z.string().optional(),
  productHeadId: z.string().optional(),
  status: z.string().optional(),
  userId: z.string().optional(),
  startOfferNo: z.number().optional(),
  endOfferNo: z.number().optional(),
  folderIds: z.array(z.string()).optional(),
  makeIds: z.array(z.string()).optional(),
  commissionPersonIds: z.array(z.string()).optional(),
  enquiryNoRegex: z.string().max(maxEnquiryNoFilterLength).optional(),
  minAmount: z.number().optional(),
  maxAmount: z.number().optional(),
  withDiscount: z.boolean().optional(),
  withTax: z.boolean().optional(),
  queued: z.boolean().optional(),
  startEnquiryDate: dayBound.optional(),
  endEnquiryDate: dayBound.optional(),
  startOfferDate: dayBound.optional(),
  endOfferDate: dayBound.optional(),
  startOrderDate: dayBound.optional(),
  endOrderDate: dayBound.optional(),
});
export type RecordViewFilters = z.infer<typeof recordViewFilters>;

/**
 * Body of `records/<kind>/view`. `index` selects positions `start` to `end` - 1; "name" pages
 * through the records whose name matches `value`, as "index" pages through all.
 */
export const recordViewQuery = z.object({
  type: z.enum(["id", "index", "offerNo", "name"]),
  /** The id for "id", the offer number for "offerNo", the name text for "name". */
  value: z.union([z.string(), z.number()]).optional(),
  ids: z.array(z.string()).optional(),
  index: z.object({ start: z.number().int().min(0), end: z.number().int().min(0) }).optional(),
  /** Space-separated field names. */
  neededFields: z.string().optional(),
  filters: recordViewFilters.optional(),
  populate: z.array(z.enum(recordPopulateKeys)).optional(),
  sort: z.enum(["asc", "desc"]).optional(),
  sortBy: z.enum(recordSortKeys).optional(),
});
export type RecordViewQuery = z.input<typeof recordViewQuery>;

/** Body of `records/<kind>/search`. */
export const recordSearchQuery = z.object({
  query: z.string(),
  neededFields: z.string().optional(),
  limit: z.number().optional(),
  start: z.number().optional(),
});
export type RecordSearchQuery = z.input<typeof recordSearchQuery>;
