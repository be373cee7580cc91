import { Boxes } from "lucide-react";
import { adminOr, lazyPage, navIcon, type RouteEntry } from "@/core/routes";

const StockPage = lazyPage(() => import("./StockPage"));

/** Stock, under Inventory. */
export const route: RouteEntry = {
  path: "/inventory/stock",
  title: "Stock",
  icon: navIcon(Boxes),
  component: StockPage,
  showInNav: true,
  permissionCheck: adminOr("inventory.viewInventory"),
};
