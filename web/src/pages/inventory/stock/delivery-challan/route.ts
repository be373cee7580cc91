import { adminOr, lazyPage, type RouteEntry } from "@/core/routes";

const DeliveryChallanPage = lazyPage(() => import("./DeliveryChallanPage"));

/** Delivery notes (not listed in the navigation). */
export const route: RouteEntry = {
  path: "/inventory/stock/delivery-challan",
  title: "Delivery Note",
  component: DeliveryChallanPage,
  showInNav: false,
  permissionCheck: adminOr("delivery.seeDeliveryChallans"),
};
