import { lazyPage, type RouteEntry } from "@/core/routes";

const PurchaseOrderEditPage = lazyPage(() => import("./PurchaseOrderEditPage"));

/** Edits a purchase order. */
export const route: RouteEntry = {
  path: "/procurement/purchase-orders/edit/:id",
  component: PurchaseOrderEditPage,
  hideLoader: false,
};
