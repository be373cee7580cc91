import { PackageCheck } from "lucide-react";
import { adminOr, lazyPage, navIcon, type RouteEntry } from "@/core/routes";

const InStockPage = lazyPage(() => import("./InStockPage"));

/** In Stock, under Inventory. */
export const route: RouteEntry = {
  path: "/inventory/in-stock",
  title: "In Stock",
  icon: navIcon(PackageCheck),
  component: InStockPage,
  showInNav: true,
  permissionCheck: adminOr("inventory.viewInventory", "inventory.generateAddStockRequest", "inventory.approveAddStockRequest"),
};
