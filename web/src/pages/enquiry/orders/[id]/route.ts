import { lazyPage, type RouteEntry } from "@/core/routes";

const SalesOrderView = lazyPage(() => import("./SalesOrderView"));

/** One sales order. */
export const route: RouteEntry = {
  path: "/enquiry/orders/:id",
  component: SalesOrderView,
  hideLoader: false,
  noModal: true,
};
