import { lazy } from "react";
import { Boxes } from "lucide-react";
import { adminOr, navIcon, type RouteEntry } from "@/core/routes";

const StockPage = lazy(() => import("./StockPage"));

/** Stock, under Inventory. */
export const route: RouteEntry = {
  path: "/inventory/stock",
  title: "Stock",
  icon: navIcon(Boxes),
  component: StockPage,
  showInNav: true,
  permissionCheck: adminOr("inventory.viewInventory"),
};
