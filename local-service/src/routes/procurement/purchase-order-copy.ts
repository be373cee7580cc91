import type { ServiceContext } from "../../service-context.ts";
import type { StoredRecord } from "../../store/record-store.ts";
import { purchaseOrderView } from "./purchase-order-view-routes.ts";

/** What belongs to the order itself and never passes to a copy: identity, number, status, history and files. */
const ownFields = [
  "_id",
  "firmId",
  "poNumber",
  "poNumberData",
  "currentStatus",
  "currentVersion",
  "sentAt",
  "attachments",
  "createdAt",
  "createdBy",
  "nameOfCreatedBy",
  "updatedAt",
  "updatedBy",
  "sourcingEventId",
  "vendorInvitationId",
  "deleted",
  "deletedAt",
] as const;

/**
 * An order as `purchase-order/copy` answers it to prefill a new one: its supplier, contact,
 * lines (named, without their identifiers), charges and note, but nothing that makes it this order.
 */
export function purchaseOrderCopy(ctx: ServiceContext, order: StoredRecord): Record<string, unknown> {
  const view: Record<string, unknown> = purchaseOrderView(ctx, order);
  for (const field of ownFields) delete view[field];
  view.products = (view.products as Array<Record<string, unknown>>).map(({ _id: _lineOfThisOrder, ...line }) => line);
  return view;
}
