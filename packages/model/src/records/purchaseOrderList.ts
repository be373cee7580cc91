import { z } from "zod";
import { purchaseOrderStatuses } from "./purchaseOrderRecords";

export const PURCHASE_ORDER_LIST_PAGE_SIZE = 20;

const filterId = z.string().max(64).optional();
const bound = z.number().finite().nullable().optional();

/**
 * `purchase-order/list`: the filters (each left out when empty), the page from 0 and its size.
 * `poNumber` is matched as literal text; `dateOfPoFrom` and `dateOfPoTo` bound `dateOfPo`, both inclusive.
 */
export const purchaseOrderListBody = z.object({
  supplierId: filterId,
  supplierContactPersonId: filterId,
  productHeadId: filterId,
  productCodeId: filterId,
  poNumber: z.string().max(100, { error: "poNumber is at most 100 characters" }).optional(),
  statuses: z.array(z.enum(purchaseOrderStatuses, { error: `statuses are ${purchaseOrderStatuses.join(", ")}` })).optional(),
  dateOfPoFrom: bound,
  dateOfPoTo: bound,
  page: z.number().int().min(0).default(0),
  limit: z.number().int().min(1).max(100).default(PURCHASE_ORDER_LIST_PAGE_SIZE),
});
export type PurchaseOrderListRequest = z.input<typeof purchaseOrderListBody>;
export type PurchaseOrderListQuery = z.output<typeof purchaseOrderListBody>;
