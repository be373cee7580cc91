import { z } from "zod";

/** One line of a purchase order as the arrival and return forms offer it: what was ordered, what arrived, what is left. */
export const purchaseOrderArrivalLine = z.looseObject({
  poLineId: z.string(),
  idOfProductCode: z.string(),
  nameOfProductCode: z.string().nullable().optional(),
  idOfProductHead: z.string().nullable().optional(),
  nameOfProductHead: z.string().nullable().optional(),
  makeName: z.string().nullable().optional(),
  unit: z.string().nullable().optional(),
  unitShortform: z.string().nullable().optional(),
  ordered: z.number(),
  arrived: z.number(),
  /** Still to arrive (`arrivable-po-lines`) or still returnable (`reversible-po-lines`). */
  remaining: z.number(),
  pricePerUnit: z.number().default(0),
  taxRateInPercentage: z.number().default(0),
  hsnCode: z.union([z.number(), z.string()]).nullable().optional(),
});
export type PurchaseOrderArrivalLine = z.infer<typeof purchaseOrderArrivalLine>;

/** `inventory/arrival/arrivable-po-lines` and `reversible-po-lines`: the order and only its lines with something left. */
export const purchaseOrderArrivalLines = z.looseObject({
  _id: z.string(),
  poNumber: z.string().nullable().optional(),
  supplierName: z.string().nullable().optional(),
  supplierContactPersonName: z.string().nullable().optional(),
  products: z.array(purchaseOrderArrivalLine),
});
export type PurchaseOrderArrivalLines = z.infer<typeof purchaseOrderArrivalLines>;
