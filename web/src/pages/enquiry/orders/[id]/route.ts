import { lazyPage, type RouteEntry } from "@/core/routes";

const SalesOrderViewPage = lazyPage(() => import("./SalesOrderViewPage"));

/** One sales order. */
export const route: RouteEntry = {
  path: "/enquiry/orders/:id",
  component: SalesOrderViewPage,
  hideLoader: false,
  noModal: true,
};
