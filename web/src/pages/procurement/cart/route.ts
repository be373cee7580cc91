import { lazy } from "react";
import { ShoppingCart } from "lucide-react";
import { can, navIcon, type RouteEntry } from "@/core/routes";

const RFQCartPage = lazy(() => import("./RFQCartPage"));

/** The RFQ cart, under Procurement. */
export const route: RouteEntry = {
  path: "/procurement/cart",
  title: "RFQ Cart",
  icon: navIcon(ShoppingCart),
  component: RFQCartPage,
  showInNav: true,
  hideLoader: false,
  permissionCheck: can("procurement.viewCart"),
};
