import { lazyPage, type RouteEntry } from "@/core/routes";

const PurchaseOrderAppendPage = lazyPage(() => import("./PurchaseOrderAppendPage"));

/** Appends a vendor's reply to a purchase order. */
export const route: RouteEntry = {
  path: "/procurement/purchase-orders/append/:poId/:eventId/:invitationId",
  component: PurchaseOrderAppendPage,
  hideLoader: false,
};
