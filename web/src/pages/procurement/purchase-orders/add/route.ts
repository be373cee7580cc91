import { lazy } from "react";
import { type RouteEntry } from "@/core/routes";

const PurchaseOrderAddPage = lazy(() => import("./PurchaseOrderAddPage"));

/** Adds a purchase order. */
export const route: RouteEntry = {
  path: "/procurement/purchase-orders/add",
  component: PurchaseOrderAddPage,
  hideLoader: false,
};
