import { lazyPage, type RouteEntry } from "@/core/routes";

const ContinueDraftPage = lazyPage(() => import("./ContinueDraftPage"));

/** Continues a saved enquiry draft. */
export const route: RouteEntry = {
  path: "/enquiry/draft/continue/:id",
  component: ContinueDraftPage,
  hideLoader: false,
};
