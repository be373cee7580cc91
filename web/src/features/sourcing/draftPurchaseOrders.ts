import type { PartialPermissionTree } from "@vornhal/model/permissions";
import { purchaseOrderListRequest, type PurchaseOrderListRow } from "@vornhal/model/requests";
import { sendRequest } from "@/core/service";
import { purchaseOrderOffers } from "@/features/purchaseOrders";

/** One of a supplier's draft purchase orders, as the append chooser lists it. */
export type DraftPurchaseOrder = PurchaseOrderListRow;

/** Only a user who may both create and edit purchase orders (or an admin) can append to a draft. */
export const mayAppendToDraft = (permissions: PartialPermissionTree | undefined): boolean =>
  purchaseOrderOffers({ currentStatus: "draft" }, permissions).offered.append;

/** The supplier's first five draft purchase orders. */
export async function fetchDraftPurchaseOrders(supplierId: string) {
  const result = await sendRequest(
    purchaseOrderListRequest,
    { supplierId, statuses: ["draft"], page: 0, limit: 5 },
    { fallback: "Failed to load draft purchase orders" },
  );
  return result.ok ? { ok: true as const, rows: result.data.rows.slice(0, 5) } : { ok: false as const };
}
