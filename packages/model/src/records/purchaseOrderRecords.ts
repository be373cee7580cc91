import { z } from "zod";
import { dateValue, idListDefaultEmpty, time } from "../common";
import { objectId } from "../objectId";
import { quotationColumnConfig } from "./enquiryRecords";

export const purchaseOrderColumnConfig = quotationColumnConfig.extend({
  showGrandTotal: z.boolean().optional(),
});
export type PurchaseOrderColumnConfig = z.infer<typeof purchaseOrderColumnConfig>;

export const purchaseOrderDraftSchema = z.object({
  purchaseOrderId: objectId,
  terms: z.string().nullable().optional(),
  subject: z.string().nullable().optional(),
  updatedBy: objectId.optional(),
  columnConfig: purchaseOrderColumnConfig.optional(),
});
export type PurchaseOrderDraft = z.infer<typeof purchaseOrderDraftSchema>;

export const purchaseOrderEditLogSchema = z.object({
  purchaseOrderId: objectId,
  version: z.number(),
  oldSnapshot: z.unknown(),
  newSnapshot: z.unknown(),
  updatedBy: objectId.optional(),
  updatedAt: time,
});
export type PurchaseOrderEditLog = z.infer<typeof purchaseOrderEditLogSchema>;

/** Universal note of a purchase order; the frozen part is what the supplier was sent. */
export const purchaseOrderNoteSchema = z.object({
  purchaseOrderId: objectId,
  html: z.string().default(""),
  fileIds: idListDefaultEmpty,
  frozenHtml: z.string().default(""),
  frozenFileIds: idListDefaultEmpty,
  frozenAt: dateValue.nullable().default(null),
  frozenBy: objectId.nullable().default(null),
  updatedBy: objectId.optional(),
});
export type PurchaseOrderNote = z.infer<typeof purchaseOrderNoteSchema>;
