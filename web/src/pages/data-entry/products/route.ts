import { Package } from "lucide-react";
import { can, lazyPage, navIcon, type RouteEntry } from "@/core/routes";

const ProductHeadsPage = lazyPage(() => import("./ProductHeadsPage"));

/** Product heads, under Data Entry. */
export const route: RouteEntry = {
  path: "/data-entry/products",
  title: "Products",
  icon: navIcon(Package),
  component: ProductHeadsPage,
  showInNav: true,
  hideLoader: false,
  permissionCheck: can("database.viewProductHeadList"),
};
