import { lazyPage, type RouteEntry } from "@/core/routes";

const DeliveryChallanAddPage = lazyPage(() => import("./DeliveryChallanAddPage"));

/** Adds or edits a delivery note. */
export const route: RouteEntry = {
  path: "/inventory/stock/delivery-challan/add",
  component: DeliveryChallanAddPage,
};

export const editRoute: RouteEntry = {
  path: "/inventory/stock/delivery-challan/edit/:id",
  component: DeliveryChallanAddPage,
};
