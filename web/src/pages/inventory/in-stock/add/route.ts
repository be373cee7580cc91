import { lazyPage, type RouteEntry } from "@/core/routes";

const AddEntryPage = lazyPage(() => import("./AddEntryPage"));

/** Adds a stock entry. */
export const route: RouteEntry = {
  path: "/inventory/in-stock/add",
  component: AddEntryPage,
};
