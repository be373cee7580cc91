import { lazyPage, type RouteEntry } from "@/core/routes";

const HelpPage = lazyPage(() => import("./HelpPage"));

/** Help (not listed in the navigation). */
export const route: RouteEntry = {
  path: "/help",
  component: HelpPage,
  noModal: true,
};
