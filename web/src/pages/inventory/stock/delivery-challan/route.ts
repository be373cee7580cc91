import { lazy } from "react";
import { adminOr, type RouteEntry } from "@/core/routes";

const DeliveryChallanPage = lazy(() => import("./DeliveryChallanPage"));

/** Delivery notes (not listed in the navigation). */
export const route: RouteEntry = {
  path: "/inventory/stock/delivery-challan",
  title: "Delivery Note",
  component: DeliveryChallanPage,
  showInNav: false,
  permissionCheck: adminOr("delivery.seeDeliveryChallans"),
};
