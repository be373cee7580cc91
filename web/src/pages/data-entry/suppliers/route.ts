import { Truck } from "lucide-react";
import { can, lazyPage, navIcon, type RouteEntry } from "@/core/routes";

const SuppliersPage = lazyPage(() => import("./SuppliersPage"));

/** Suppliers, under Data Entry. */
export const route: RouteEntry = {
  path: "/data-entry/suppliers",
  title: "Suppliers",
  icon: navIcon(Truck),
  component: SuppliersPage,
  showInNav: true,
  hideLoader: false,
  permissionCheck: can("database.viewSupplierList"),
};
