import { Wrench } from "lucide-react";
import { adminOr, lazyPage, navIcon, type RouteEntry } from "@/core/routes";

const UtilitiesPage = lazyPage(() => import("./UtilitiesPage"));

/** Utilities, under Data Entry. */
export const route: RouteEntry = {
  path: "/data-entry/utilities",
  title: "Utilities",
  icon: navIcon(Wrench),
  component: UtilitiesPage,
  showInNav: true,
  hideLoader: false,
  permissionCheck: adminOr(
    "database.editProductHead",
    "inventory.crudGodown",
    "inventory.manageGodown",
    "inventory.crudRoom",
    "inventory.manageRoom",
  ),
  refusal: "You don't have access to any utilities.",
};
