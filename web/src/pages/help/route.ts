import { lazy } from "react";
import { type RouteEntry } from "@/core/routes";

const HelpPage = lazy(() => import("./HelpPage"));

/** Help (not listed in the navigation). */
export const route: RouteEntry = {
  path: "/help",
  component: HelpPage,
  noModal: true,
};
