import { adminOr, lazyPage, type RouteEntry } from "@/core/routes";

const AssemblyCostPage = lazyPage(() => import("./AssemblyCostPage"));

/** Assembly cost (not listed in the navigation). */
export const route: RouteEntry = {
  path: "/inventory/assembly-cost",
  title: "Assembly Cost",
  component: AssemblyCostPage,
  showInNav: false,
  permissionCheck: adminOr("inventory.viewAssemblyCost"),
};
