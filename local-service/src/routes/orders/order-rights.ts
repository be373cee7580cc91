import type { PermissionPath } from "../../auth/permissions.ts";

const session = (...permissions: PermissionPath[]) => ({ kind: "session", permissions }) as const;

/** Who may read and change sales orders through the list's requests. */
export const orderRights = {
  read: session("enquiry.view", "sales.viewSalesOrders"),
  softDelete: session("sales.deleteArrivedOrder"),
  viewDeleted: session("sales.viewDeletedOrders"),
  restore: session("sales.restoreDeleteOrders"),
  purge: session("sales.deletePermanently"),
};
