import type { PartialPermissionTree } from "@vornhal/model/permissions";
import { placePurchaseOrder } from "@/shared/sourcing/placePurchaseOrder";

/** The purchase-order form pre-filled from this vendor's quotation. */
export const generatedPoPath = (eventId: string, invitationId: string) => `/procurement/purchase-orders/generate/${eventId}/${invitationId}`;

type GenerateInput = { eventId: string; invitationId: string; supplierId: string | undefined; permissions: PartialPermissionTree | undefined };

/** Goes to the purchase-order form for this vendor, offering the supplier's drafts to append to first. */
export const generatePurchaseOrder = ({ eventId, invitationId, supplierId, permissions }: GenerateInput, navigate: (path: string) => void) =>
  placePurchaseOrder({ target: generatedPoPath(eventId, invitationId), supplierId, permissions }, navigate);
