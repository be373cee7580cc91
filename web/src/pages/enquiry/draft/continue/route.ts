import { lazy } from "react";
import { type RouteEntry } from "@/core/routes";

const ContinueDraftPage = lazy(() => import("./ContinueDraftPage"));

/** Continues a saved enquiry draft. */
export const route: RouteEntry = {
  path: "/enquiry/draft/continue/:id",
  component: ContinueDraftPage,
  hideLoader: false,
};
