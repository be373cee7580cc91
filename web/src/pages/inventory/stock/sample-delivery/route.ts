import { adminOr, lazyPage, type RouteEntry } from "@/core/routes";

const SampleDeliveryPage = lazyPage(() => import("./SampleDeliveryPage"));

/** Sample deliveries (not listed in the navigation). */
export const route: RouteEntry = {
  path: "/inventory/stock/sample-delivery",
  title: "Sample Delivery",
  component: SampleDeliveryPage,
  showInNav: false,
  permissionCheck: adminOr("delivery.seeSampleDeliveries"),
};
