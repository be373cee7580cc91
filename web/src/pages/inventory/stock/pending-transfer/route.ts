import { adminOr, lazyPage, type RouteEntry } from "@/core/routes";

const PendingTransferPage = lazyPage(() => import("./PendingTransferPage"));

/** Pending transfers (not listed in the navigation). */
export const route: RouteEntry = {
  path: "/inventory/stock/pending-transfer",
  title: "Pending Transfer",
  component: PendingTransferPage,
  showInNav: false,
  permissionCheck: adminOr("inventory.viewInventory"),
};
