import { Plus } from "lucide-react";
import { can, lazyPage, navIcon, type RouteEntry } from "@/core/routes";

const AddToCartPage = lazyPage(() => import("./AddToCartPage"));

/** Add to Cart, under Procurement. */
export const route: RouteEntry = {
  path: "/procurement/add",
  title: "Add to Cart",
  icon: navIcon(Plus),
  component: AddToCartPage,
  showInNav: true,
  permissionCheck: can("procurement.addToCart"),
};
