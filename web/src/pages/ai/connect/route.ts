import { Plug } from "lucide-react";
import { aiAnd, lazyPage, navIcon, type RouteEntry } from "@/core/routes";

const ConnectPage = lazyPage(() => import("./ConnectPage"));

/** AI settings, under AI. */
export const route: RouteEntry = {
  path: "/ai/connect",
  title: "AI Settings",
  icon: navIcon(Plug),
  component: ConnectPage,
  showInNav: true,
  permissionCheck: aiAnd("ai.settings"),
};
