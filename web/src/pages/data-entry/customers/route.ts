import { lazy } from "react";
import { Users } from "lucide-react";
import { can, navIcon, type RouteEntry } from "@/core/routes";

const CustomersPage = lazy(() => import("./CustomersPage"));

/** Customers, under Data Entry. */
export const route: RouteEntry = {
  path: "/data-entry/customers",
  title: "Customers",
  icon: navIcon(Users),
  component: CustomersPage,
  showInNav: true,
  hideLoader: false,
  permissionCheck: can("database.viewCustomerList"),
};
