import { z } from "zod";
import { isObjectIdString } from "../objectId";
import { defineRequest } from "./serviceRequest";
import { purchaseOrderMailView } from "./purchaseOrders";
import { vendorMailView } from "./sourcing";

/** An unset filter may come as a missing key, null or an empty text. */
const vendorFilterId = z
  .string({ error: "Filter values must be ids." })
  .nullish()
  .transform((value) => value || undefined);

/** Only the known filter keys are read; any other key of `filters` is dropped. */
const vendorFilters = z.object({
  supplierId: vendorFilterId,
  supplierContactPersonId: vendorFilterId,
  productHeadId: vendorFilterId,
  productCodeId: vendorFilterId,
});
export type VendorFollowUpFilters = Partial<z.output<typeof vendorFilters>>;

/** One page of the vendor invitations awaiting a quotation. */
export const vendorFollowUpListBody = z.object({
  filters: vendorFilters.nullish().transform((filters): VendorFollowUpFilters => filters ?? {}),
  skip: z.number().int().min(0).default(0),
  limit: z.number().int().min(1).max(50, { error: "limit may be at most 50" }).default(10),
});
export type VendorFollowUpListQuery = z.output<typeof vendorFollowUpListBody>;

const optionalId = z.string().min(1).optional();

/** One page of the sent orders awaiting their goods; only the known filter keys are read. */
export const poFollowUpListBody = z.object({
  filters: z
    .object({
      supplierId: optionalId,
      supplierContactPersonId: optionalId,
      productHeadId: optionalId,
      productCodeId: optionalId,
      status: z.enum(["all", "sent", "partiallyArrived"], { error: "status must be all, sent or partiallyArrived" }).default("all"),
    })
    .default({ status: "all" }),
  skip: z.number().int().min(0).default(0),
  limit: z.number().int().min(1).max(50).default(10),
});
export type PoFollowUpListQuery = z.output<typeof poFollowUpListBody>;

const followUpProduct = z.object({ _id: z.string(), nameOfProductCode: z.string().nullable(), quantity: z.number() });

/** What every row of the supplier follow-up tables shows. */
const supplierFollowUpRow = {
  _id: z.string(),
  nameOfSupplier: z.string().nullable(),
  nameOfContactPerson: z.string().nullable(),
  products: z.array(followUpProduct),
  lastEmailSentAt: z.number().nullable(),
  followupSendDates: z.array(z.number()),
};

const vendorFollowUpRow = z.object({
  ...supplierFollowUpRow,
  eventId: z.string(),
  eventNo: z.string().nullable(),
  releasedAt: z.number().nullable(),
  rfqNoFormatted: z.string().nullable(),
});

const poFollowUpRow = z.object({ ...supplierFollowUpRow, poNumber: z.string(), currentStatus: z.string(), sentAt: z.number().nullable() });

export type VendorFollowUpRow = z.infer<typeof vendorFollowUpRow>;
export type PoFollowUpRow = z.infer<typeof poFollowUpRow>;
/** The fields both supplier follow-up rows hold. */
export type SupplierFollowUpRow = Pick<VendorFollowUpRow, keyof typeof supplierFollowUpRow>;

const pageOf = <Row extends z.ZodType>(row: Row) => z.object({ items: z.array(row), nextSkip: z.number(), hasMore: z.boolean() });

export const vendorFollowUpListRequest = defineRequest("/api/v1/procurement/vendor-followup/list", {
  body: vendorFollowUpListBody,
  reply: pageOf(vendorFollowUpRow),
});
export const poFollowUpListRequest = defineRequest("/api/v1/procurement/po-followup/list", {
  body: poFollowUpListBody,
  reply: pageOf(poFollowUpRow),
});

const vendorInvitationBody = z.object({ vendorInvitationId: z.string({ error: "vendorInvitationId is required" }) });
const purchaseOrderBody = z.object({ purchaseOrderId: z.string() });

export const vendorFollowUpHistoryRequest = defineRequest("/api/v1/procurement/vendor-followup/history", {
  body: vendorInvitationBody,
  reply: z.object({ items: z.array(vendorMailView) }),
});
export const vendorLatestRfqRequest = defineRequest("/api/v1/procurement/vendor-followup/latest-rfq", {
  body: vendorInvitationBody,
  reply: z.object({ item: vendorMailView.nullable() }),
});
export const poFollowUpHistoryRequest = defineRequest("/api/v1/procurement/po-followup/history", {
  body: purchaseOrderBody,
  reply: z.object({ items: z.array(purchaseOrderMailView) }),
});
export const poLatestSendRequest = defineRequest("/api/v1/procurement/po-followup/latest-po", {
  body: purchaseOrderBody,
  reply: z.object({ item: purchaseOrderMailView.nullable() }),
});

const emailAccountId = z.string({ error: "emailAccountId is required" }).min(1, { error: "emailAccountId is required" });

/** How many follow-ups were queued, and the records skipped with the reason; both also beside `data`. */
const bulkOutcome = <IdField extends string>(idField: IdField) => {
  const outcome = { queued: z.number(), skipped: z.array(z.object({ [idField]: z.string(), reason: z.string() })) };
  return { reply: z.object(outcome), extras: z.object(outcome) };
};

export const vendorFollowUpSendRequest = defineRequest("/api/v1/procurement/vendor-followup/bulk-send", {
  body: z.object({ vendorInvitationIds: z.array(z.string().min(1)).min(1, { error: "Pick at least one vendor." }).max(200), emailAccountId }),
  ...bulkOutcome("vendorInvitationId"),
});

export const poFollowUpSendRequest = defineRequest("/api/v1/procurement/po-followup/bulk-send", {
  body: z.object({
    purchaseOrderIds: z
      .array(z.string().refine(isObjectIdString, { error: "purchaseOrderIds must hold purchase-order ids" }))
      .min(1, { error: "Pick at least one purchase order." })
      .max(200),
    emailAccountId,
  }),
  ...bulkOutcome("purchaseOrderId"),
});
