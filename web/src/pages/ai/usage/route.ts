import { aiAnd, lazyPage, type RouteEntry } from "@/core/routes";

const UsagePage = lazyPage(() => import("./UsagePage"));

/** Token usage (not listed in the navigation). */
export const route: RouteEntry = {
  path: "/ai/usage",
  title: "Token usage",
  component: UsagePage,
  showInNav: false,
  permissionCheck: aiAnd("ai.review"),
};
