import { lazy } from "react";
import { type RouteEntry } from "@/core/routes";

const PurchaseOrderCopyPage = lazy(() => import("./PurchaseOrderCopyPage"));

/** Copies a purchase order. */
export const route: RouteEntry = {
  path: "/procurement/purchase-orders/copy/:id",
  component: PurchaseOrderCopyPage,
  hideLoader: false,
};
