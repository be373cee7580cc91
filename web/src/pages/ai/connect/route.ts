import { lazy } from "react";
import { Plug } from "lucide-react";
import { aiAnd, navIcon, type RouteEntry } from "@/core/routes";

const ConnectPage = lazy(() => import("./ConnectPage"));

/** AI settings, under AI. */
export const route: RouteEntry = {
  path: "/ai/connect",
  title: "AI Settings",
  icon: navIcon(Plug),
  component: ConnectPage,
  showInNav: true,
  permissionCheck: aiAnd("ai.settings"),
};
