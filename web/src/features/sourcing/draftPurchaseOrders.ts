import type { PartialPermissionTree } from "@vornhal/model/permissions";
import { apiClient, callService } from "@/core/service";
import { purchaseOrderOffers } from "@/features/purchaseOrders";

/** One of a supplier's draft purchase orders, as the append chooser lists it. */
export type DraftPurchaseOrder = {
  _id: string;
  poNumber?: string | null;
  productCodeNames?: string[] | null;
  supplierContactPersonName?: string | null;
  totalQuantity?: number | null;
  productsSubtotal?: number | null;
  totalAmount?: number | null;
  dateOfPo?: string | number | null;
};

/** Only a user who may both create and edit purchase orders (or an admin) can append to a draft. */
export const mayAppendToDraft = (permissions: PartialPermissionTree | undefined): boolean =>
  purchaseOrderOffers({ currentStatus: "draft" }, permissions).offered.append;

/** The supplier's first five draft purchase orders. */
export async function fetchDraftPurchaseOrders(supplierId: string) {
  const result = await callService<{ rows?: DraftPurchaseOrder[] }>(
    apiClient.post("/api/v1/procurement/purchase-order/list", { supplierId, statuses: ["draft"], page: 0, limit: 5 }),
    "Failed to load draft purchase orders",
  );
  return result.ok ? { ok: true as const, rows: (Array.isArray(result.data?.rows) ? result.data.rows : []).slice(0, 5) } : { ok: false as const };
}
