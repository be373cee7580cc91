import { lazy } from "react";
import { type RouteEntry } from "@/core/routes";

const PurchaseOrderViewPage = lazy(() => import("./PurchaseOrderViewPage"));

/** One purchase order. */
export const route: RouteEntry = {
  path: "/procurement/purchase-orders/view/:id",
  component: PurchaseOrderViewPage,
  hideLoader: false,
};
