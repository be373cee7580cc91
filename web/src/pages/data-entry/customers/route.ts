import { Users } from "lucide-react";
import { can, lazyPage, navIcon, type RouteEntry } from "@/core/routes";

const CustomersPage = lazyPage(() => import("./CustomersPage"));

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
