import { Mail } from "lucide-react";
import { aiAnd, lazyPage, navIcon, type RouteEntry } from "@/core/routes";

const BlacklistPage = lazyPage(() => import("./BlacklistPage"));

/** Blacklisted senders (not listed in the navigation). */
export const route: RouteEntry = {
  path: "/ai/blacklist",
  title: "Blacklisted senders",
  icon: navIcon(Mail),
  component: BlacklistPage,
  showInNav: false,
  permissionCheck: aiAnd("ai.settings"),
};
