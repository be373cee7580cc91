import { hasPermission, type PartialPermissionTree } from "@vornhal/model/permissions";
import { globalLoader } from "@/core/loader";
import { fetchDraftPurchaseOrders } from "./vendorDetailRequests";

/** The purchase-order form pre-filled from this vendor's quotation. */
export const generatedPoPath = (eventId: string, invitationId: string) => `/procurement/purchase-orders/generate/${eventId}/${invitationId}`;

/** Only a user who may both create and edit purchase orders (or an admin) can append to a draft. */
export const mayAppendToDraft = (permissions: PartialPermissionTree | undefined): boolean =>
  hasPermission(permissions, "admin.isAdmin") ||
  (hasPermission(permissions, "procurement.editPurchaseOrder") && hasPermission(permissions, "procurement.createPurchaseOrder"));

type GenerateInput = { eventId: string; invitationId: string; supplierId: string | undefined; permissions: PartialPermissionTree | undefined };

/**
 * Goes to the purchase-order form for this vendor. For users who could append instead, the
 * supplier's draft orders are looked up first; the chooser between them and a new order is
 * not in place yet, so every path leads to a new order for now.
 */
export async function generatePurchaseOrder({ eventId, invitationId, supplierId, permissions }: GenerateInput, navigate: (path: string) => void) {
  const target = generatedPoPath(eventId, invitationId);
  if (!mayAppendToDraft(permissions) || !supplierId) {
    navigate(target);
    return;
  }
  const token = globalLoader.show("Checking draft purchase orders…");
  try {
    await fetchDraftPurchaseOrders(supplierId);
  } finally {
    globalLoader.hide(token);
  }
  navigate(target);
}
