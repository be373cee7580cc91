import type { PermissionPath } from "../../auth/permissions.ts";

/** The record kinds of the places where stock lives: godowns hold rooms, rooms hold racks. */
export const godownKind = "Godown";
export const roomKind = "Room";
export const rackKind = "Rack";
export const placeKinds = [godownKind, roomKind, rackKind] as const;
export type PlaceKind = (typeof placeKinds)[number];

/** Any one lets a user read godowns, rooms and racks: the Warehouses tab's rights, and raising stock entries that name places. */
export const warehouseReaders: readonly PermissionPath[] = [
  "inventory.crudGodown",
  "inventory.manageGodown",
  "inventory.crudRoom",
  "inventory.manageRoom",
  "delivery.generateDeliverStockRequest",
  "delivery.generateReturnStockRequest",
  "inventory.generateReturnArrivalRequest",
];
