import { ShoppingCart } from "lucide-react";
import { can, lazyPage, navIcon, type RouteEntry } from "@/core/routes";

const RFQCartPage = lazyPage(() => import("./RFQCartPage"));

/** The RFQ cart, under Procurement. */
export const route: RouteEntry = {
  path: "/procurement/cart",
  title: "RFQ Cart",
  icon: navIcon(ShoppingCart),
  component: RFQCartPage,
  showInNav: true,
  hideLoader: false,
  permissionCheck: can("procurement.viewCart"),
  refusal: "You don't have permission to view the RFQ cart.",
};
