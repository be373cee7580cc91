import { Package } from "lucide-react";
import { can, lazyPage, navIcon, type RouteEntry } from "@/core/routes";

const PurchaseOrdersPage = lazyPage(() => import("./PurchaseOrdersPage"));

/** Purchase orders, under Procurement. */
export const route: RouteEntry = {
  path: "/procurement/purchase-orders",
  title: "Purchase Orders",
  icon: navIcon(Package),
  component: PurchaseOrdersPage,
  showInNav: true,
  hideLoader: false,
  permissionCheck: can("procurement.viewAlreadyPlacedPurchaseOrders"),
  refusal: "You don't have permission to view purchase orders.",
};
