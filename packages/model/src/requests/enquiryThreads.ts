import { z } from "zod";
import { purchaseOrderStatuses } from "../records/purchaseOrderRecords";
import { defineRequest } from "./serviceRequest";

/** A purchase order carrying lines of a sales enquiry (or of the sales order made from it), with those lines. */
export const linkedPurchaseOrder = z.object({
  _id: z.string(),
  poNumber: z.string(),
  supplierName: z.string(),
  dateOfPo: z.union([z.number(), z.string()]).nullable(),
  currentStatus: z.string(),
  productCount: z.number(),
  enquiryProductCount: z.number(),
  totalAmount: z.number(),
  enquiryProducts: z.array(z.object({ productCodeName: z.string(), quantity: z.number(), pricePerUnit: z.number() })),
  enquirySubtotal: z.number(),
});
export type LinkedPurchaseOrder = z.infer<typeof linkedPurchaseOrder>;

export const linkedPurchaseOrdersRequest = defineRequest("/api/v1/procurement/enquiry-thread/linked-purchase-orders", {
  body: z.object({
    sourceEnquiryId: z.string({ error: "sourceEnquiryId is required" }),
    orderId: z.string({ error: "orderId must be text" }).optional(),
    statuses: z.array(z.enum(purchaseOrderStatuses, { error: `statuses may hold only ${purchaseOrderStatuses.join(", ")}` })).optional(),
  }),
  reply: z.array(linkedPurchaseOrder),
});

/** One supplier's standing on an enquiry line: its quotation line, or why there is none; the total is for the quoted quantity. */
export const comparedSupplier = z.object({
  invitationId: z.string(),
  eventId: z.string(),
  supplierName: z.string(),
  contactPersonName: z.string(),
  contactPersonEmail: z.string(),
  status: z.enum(["quoted", "no-bid", "pending"]),
  rate: z.number().nullable(),
  taxRatePercent: z.number().nullable(),
  discountPercent: z.number().nullable(),
  totalInclTax: z.number().nullable(),
  makeOffered: z.string(),
  deliveryDays: z.number().nullable(),
  dateOfOffer: z.union([z.number(), z.string()]).nullable(),
  submittedAt: z.union([z.number(), z.string()]).nullable(),
  submittedVia: z.string(),
  submittedByName: z.string(),
  validityDays: z.number().nullable(),
  currency: z.string(),
  paymentTerms: z.string(),
  remarks: z.string(),
  quotationNotes: z.string(),
});
export type ComparedSupplier = z.infer<typeof comparedSupplier>;

/** An enquiry line with the suppliers invited to quote it. */
export const comparedLine = z.object({
  productCodeName: z.string(),
  productHeadName: z.string(),
  quantity: z.number(),
  unitName: z.string(),
  sourceEnquiryProductOid: z.string(),
  productCodeId: z.string(),
  suppliers: z.array(comparedSupplier),
});
export type ComparedLine = z.infer<typeof comparedLine>;

/**
 * The suppliers' quotations for one line of an enquiry, or (a null line) for every line sent for
 * quotation. The enquiry edit page names the line's product code and needs `enquiry.edit`.
 */
export const supplierComparisonRequest = defineRequest("/api/v1/procurement/enquiry-thread/supplier-comparison", {
  body: z
    .object({
      sourceEnquiryId: z.string({ error: "sourceEnquiryId is required" }),
      sourceEnquiryProductOid: z.string({ error: "sourceEnquiryProductOid must be a line id or null" }).nullable().optional(),
      idOfProductCode: z.string().optional(),
    })
    .refine((request) => request.idOfProductCode === undefined || typeof request.sourceEnquiryProductOid === "string", {
      message: "sourceEnquiryProductOid is required",
      path: ["sourceEnquiryProductOid"],
    }),
  reply: z.object({ products: z.array(comparedLine) }),
});
