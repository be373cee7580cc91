import { aiAnd, lazyPage, type RouteEntry } from "@/core/routes";

const ControlsPage = lazyPage(() => import("./ControlsPage"));

/** AI controls (not listed in the navigation). */
export const route: RouteEntry = {
  path: "/ai/controls",
  title: "AI Controls",
  component: ControlsPage,
  showInNav: false,
  permissionCheck: aiAnd("ai.settings"),
};
