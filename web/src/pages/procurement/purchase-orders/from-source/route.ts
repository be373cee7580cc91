import { lazyPage, type RouteEntry } from "@/core/routes";

const PurchaseOrderFromSourcePage = lazyPage(() => import("./PurchaseOrderFromSourcePage"));

/** A purchase order made from a source record, new or from a draft. */
export const route: RouteEntry = {
  path: "/procurement/purchase-orders/from-source/:sourceType/:sourceId/:supplierId",
  component: PurchaseOrderFromSourcePage,
  hideLoader: false,
};

export const draftRoute: RouteEntry = {
  path: "/procurement/purchase-orders/from-source/:sourceType/:sourceId/:supplierId/:draftPoId",
  component: PurchaseOrderFromSourcePage,
  hideLoader: false,
};
