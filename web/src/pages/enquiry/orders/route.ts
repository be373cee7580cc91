import { ClipboardList } from "lucide-react";
import { can, lazyPage, navIcon, type RouteEntry } from "@/core/routes";

const SalesOrdersPage = lazyPage(() => import("./SalesOrdersPage"));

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
