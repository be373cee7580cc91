import type { PartialPermissionTree } from "@vornhal/model/permissions";
import { placePurchaseOrder } from "@/features/sourcing/placePurchaseOrder";

/** The purchase-order form pre-filled from this vendor's quotation. */
export const generatedPoPath = (eventId: string, invitationId: string) => `/procurement/purchase-orders/generate/${eventId}/${invitationId}`;

type GenerateInput = { eventId: string; invitationId: string; supplierId: string | undefined; permissions: PartialPermissionTree | undefined };

/** The form that appends this vendor's quoted lines to the supplier's draft `draftId`. */
export const appendedPoPath = (draftId: string, eventId: string, invitationId: string) =>
  `/procurement/purchase-orders/append/${draftId}/${eventId}/${invitationId}`;

/** Goes to the purchase-order form for this vendor, offering the supplier's drafts to append to first. */
export const generatePurchaseOrder = ({ eventId, invitationId, supplierId, permissions }: GenerateInput, navigate: (path: string) => void) =>
  placePurchaseOrder(
    {
      target: generatedPoPath(eventId, invitationId),
      appendTarget: (draftId) => appendedPoPath(draftId, eventId, invitationId),
      supplierId,
      permissions,
    },
    navigate,
  );
