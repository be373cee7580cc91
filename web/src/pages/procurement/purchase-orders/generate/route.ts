import { lazyPage, type RouteEntry } from "@/core/routes";

const PurchaseOrderGeneratePage = lazyPage(() => import("./PurchaseOrderGeneratePage"));

/** Generates a purchase order from a vendor's reply. */
export const route: RouteEntry = {
  path: "/procurement/purchase-orders/generate/:eventId/:invitationId",
  component: PurchaseOrderGeneratePage,
  hideLoader: false,
};
