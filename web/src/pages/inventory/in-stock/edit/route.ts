import { lazyPage, type RouteEntry } from "@/core/routes";

const EditEntryPage = lazyPage(() => import("./EditEntryPage"));

/** Edits a stock arrival. */
export const route: RouteEntry = {
  path: "/inventory/in-stock/edit/:arrivalId",
  component: EditEntryPage,
  hideLoader: false,
};
