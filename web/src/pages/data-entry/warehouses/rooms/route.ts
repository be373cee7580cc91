import { lazy } from "react";
import { type RouteEntry } from "@/core/routes";

const RoomManagementPage = lazy(() => import("./RoomManagementPage"));

/** A warehouse's rooms. */
export const route: RouteEntry = {
  path: "/data-entry/warehouses/rooms/:godownId",
  component: RoomManagementPage,
  hideLoader: false,
};
