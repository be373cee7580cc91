import { z } from "zod";
import { dateValue, idListDefaultEmpty, longText, nameText, time } from "../common";
import { objectId } from "../objectId";
import { quotationColumnConfig } from "./enquiryRecords";

export const purchaseOrderColumnConfig = quotationColumnConfig.extend({
  showGrandTotal: z.boolean().optional(),
});
export type PurchaseOrderColumnConfig = z.infer<typeof purchaseOrderColumnConfig>;

export const purchaseOrderDraftSchema = z.object({
  purchaseOrderId: objectId,
  terms: longText().nullable().optional(),
  subject: nameText().nullable().optional(),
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
  html: longText().default(""),
  fileIds: idListDefaultEmpty,
  frozenHtml: longText().default(""),
  frozenFileIds: idListDefaultEmpty,
  frozenAt: dateValue.nullable().default(null),
  frozenBy: objectId.nullable().default(null),
  updatedBy: objectId.optional(),
});
export type PurchaseOrderNote = z.infer<typeof purchaseOrderNoteSchema>;
