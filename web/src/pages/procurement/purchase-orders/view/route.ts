import { lazyPage, type RouteEntry } from "@/core/routes";

const PurchaseOrderViewPage = lazyPage(() => import("./PurchaseOrderViewPage"));

/** One purchase order. */
export const route: RouteEntry = {
  path: "/procurement/purchase-orders/view/:id",
  component: PurchaseOrderViewPage,
  hideLoader: false,
};
