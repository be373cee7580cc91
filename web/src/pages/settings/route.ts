import { Settings } from "lucide-react";
import { lazyPage, navIcon, type RouteEntry } from "@/core/routes";

const SettingsPage = lazyPage(() => import("./SettingsPage"));

/** Settings, listed last in the navigation. */
export const route: RouteEntry = {
  path: "/settings",
  title: "Settings",
  icon: navIcon(Settings),
  component: SettingsPage,
  showInNav: true,
};
