import { lazy } from "react";
import { type RouteEntry } from "@/core/routes";

const PurchaseOrderGeneratePage = lazy(() => import("./PurchaseOrderGeneratePage"));

/** Generates a purchase order from a vendor's reply. */
export const route: RouteEntry = {
  path: "/procurement/purchase-orders/generate/:eventId/:invitationId",
  component: PurchaseOrderGeneratePage,
  hideLoader: false,
};
