import { lazyPage, type RouteEntry } from "@/core/routes";

const PurchaseOrderAddPage = lazyPage(() => import("./PurchaseOrderAddPage"));

/** Adds a purchase order. */
export const route: RouteEntry = {
  path: "/procurement/purchase-orders/add",
  component: PurchaseOrderAddPage,
  hideLoader: false,
};
