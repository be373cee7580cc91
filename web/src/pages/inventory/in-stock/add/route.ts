import { lazy } from "react";
import { type RouteEntry } from "@/core/routes";

const AddEntryPage = lazy(() => import("./AddEntryPage"));

/** Adds a stock entry. */
export const route: RouteEntry = {
  path: "/inventory/in-stock/add",
  component: AddEntryPage,
};
