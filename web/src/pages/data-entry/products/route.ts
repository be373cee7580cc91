import { lazy } from "react";
import { Package } from "lucide-react";
import { can, navIcon, type RouteEntry } from "@/core/routes";

const ProductHeadsPage = lazy(() => import("./ProductHeadsPage"));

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
