import { lazyPage, type RouteEntry } from "@/core/routes";

const RoomManagementPage = lazyPage(() => import("./RoomManagementPage"));

/** A warehouse's rooms. */
export const route: RouteEntry = {
  path: "/data-entry/warehouses/rooms/:godownId",
  component: RoomManagementPage,
  hideLoader: false,
};
