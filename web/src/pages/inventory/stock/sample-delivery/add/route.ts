import { lazyPage, type RouteEntry } from "@/core/routes";

const SampleDeliveryAddPage = lazyPage(() => import("./SampleDeliveryAddPage"));

/** Adds or edits a sample delivery. */
export const route: RouteEntry = {
  path: "/inventory/stock/sample-delivery/add",
  component: SampleDeliveryAddPage,
};

export const editRoute: RouteEntry = {
  path: "/inventory/stock/sample-delivery/edit/:id",
  component: SampleDeliveryAddPage,
};
