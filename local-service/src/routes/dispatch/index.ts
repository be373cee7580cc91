import type { Route } from "../../http/router.ts";
import type { ServiceContext } from "../../service-context.ts";
import { attachmentRequirementsRoutes } from "./attachment-requirements-route.ts";
import { deliveryApprovalRoutes } from "./delivery-approval-routes.ts";
import { deliveryDeskRoutes } from "./delivery-desk-routes.ts";
import { deliveryEntryRoutes } from "./delivery-entry-routes.ts";
import { deliveryNoteReadRoutes } from "./delivery-note-reads.ts";
import { dispatchMailRoutes } from "./dispatch-mail-routes.ts";
import { orderDocumentsRoutes } from "./order-documents-routes.ts";
import { orderNotesRoutes } from "./order-notes-routes.ts";

/**
 * Delivering sales orders: the delivery desk, delivery and return entries and their approval,
 * delivery notes, an order's documents and notes, and the acknowledgment and receipt mails.
 */
export function dispatchRoutes(ctx: ServiceContext): Route[] {
  return [
    ...deliveryDeskRoutes(ctx),
    ...dispatchMailRoutes(ctx),
    ...deliveryEntryRoutes(ctx),
    ...deliveryApprovalRoutes(ctx),
    ...attachmentRequirementsRoutes(ctx),
    ...orderDocumentsRoutes(ctx),
    ...orderNotesRoutes(ctx),
    ...deliveryNoteReadRoutes(ctx),
  ];
}
