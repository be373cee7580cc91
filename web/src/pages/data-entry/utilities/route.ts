import { lazy } from "react";
import { Wrench } from "lucide-react";
import { adminOr, navIcon, type RouteEntry } from "@/core/routes";

const UtilitiesPage = lazy(() => import("./UtilitiesPage"));

/** Utilities, under Data Entry. */
export const route: RouteEntry = {
  path: "/data-entry/utilities",
  title: "Utilities",
  icon: navIcon(Wrench),
  component: UtilitiesPage,
  showInNav: true,
  hideLoader: false,
  permissionCheck: adminOr("database.editProductHead", "inventory.crudGodown", "inventory.manageGodown", "inventory.crudRoom", "inventory.manageRoom"),
};
