import { lazy } from "react";
import { ClipboardList } from "lucide-react";
import { can, navIcon, type RouteEntry } from "@/core/routes";

const SalesOrdersPage = lazy(() => import("./SalesOrdersPage"));

/** Sales orders, under Sales. */
export const route: RouteEntry = {
  path: "/enquiry/orders",
  title: "Orders",
  icon: navIcon(ClipboardList),
  component: SalesOrdersPage,
  showInNav: true,
  hideLoader: false,
  permissionCheck: can("enquiry.view"),
};
