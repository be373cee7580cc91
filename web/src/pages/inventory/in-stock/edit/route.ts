import { lazy } from "react";
import { type RouteEntry } from "@/core/routes";

const EditEntryPage = lazy(() => import("./EditEntryPage"));

/** Edits a stock arrival. */
export const route: RouteEntry = {
  path: "/inventory/in-stock/edit/:arrivalId",
  component: EditEntryPage,
  hideLoader: false,
};
