import { LayoutDashboard } from "lucide-react";
import { lazyPage, navIcon, type RouteEntry } from "@/core/routes";

const DashboardPage = lazyPage(() => import("./DashboardPage"));

/** The dashboard, listed first in the navigation and also the home address. */
export const route: RouteEntry = {
  path: "/dashboard",
  title: "Dashboard",
  icon: navIcon(LayoutDashboard),
  component: DashboardPage,
  showInNav: true,
  hideLoader: false,
};

export const homeRoute: RouteEntry = {
  path: "/",
  component: DashboardPage,
};
