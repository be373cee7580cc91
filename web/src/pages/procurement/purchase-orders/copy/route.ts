import { lazyPage, type RouteEntry } from "@/core/routes";

const PurchaseOrderCopyPage = lazyPage(() => import("./PurchaseOrderCopyPage"));

/** Copies a purchase order. */
export const route: RouteEntry = {
  path: "/procurement/purchase-orders/copy/:id",
  component: PurchaseOrderCopyPage,
  hideLoader: false,
};
