import { Inbox } from "lucide-react";
import { aiAnd, lazyPage, navIcon, type RouteEntry } from "@/core/routes";

const InboxPage = lazyPage(() => import("./InboxPage"));

/** The AI inbox, under AI. */
export const route: RouteEntry = {
  path: "/ai",
  title: "Inbox",
  icon: navIcon(Inbox),
  component: InboxPage,
  showInNav: true,
  permissionCheck: aiAnd("ai.review"),
};
