import { lazy } from "react";
import { type RouteEntry } from "@/core/routes";

const PurchaseOrderEditPage = lazy(() => import("./PurchaseOrderEditPage"));

/** Edits a purchase order. */
export const route: RouteEntry = {
  path: "/procurement/purchase-orders/edit/:id",
  component: PurchaseOrderEditPage,
  hideLoader: false,
};
