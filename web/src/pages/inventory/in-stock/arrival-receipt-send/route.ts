import { adminOr, lazyPage, type RouteEntry } from "@/core/routes";

const SendArrivalReceiptPage = lazyPage(() => import("./SendArrivalReceiptPage"));

/** Sends arrival receipts (not listed in the navigation). */
export const route: RouteEntry = {
  path: "/inventory/in-stock/arrival-receipt-send",
  title: "Send Arrival Receipts",
  component: SendArrivalReceiptPage,
  showInNav: false,
  permissionCheck: adminOr("inventory.sendArrivalReceiptToSupplier"),
};
