import { lazy } from "react";
import { PackageCheck } from "lucide-react";
import { adminOr, navIcon, type RouteEntry } from "@/core/routes";

const InStockPage = lazy(() => import("./InStockPage"));

/** In Stock, under Inventory. */
export const route: RouteEntry = {
  path: "/inventory/in-stock",
  title: "In Stock",
  icon: navIcon(PackageCheck),
  component: InStockPage,
  showInNav: true,
  permissionCheck: adminOr("inventory.viewInventory", "inventory.generateAddStockRequest", "inventory.approveAddStockRequest"),
};
