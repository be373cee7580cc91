import { adminOr, lazyPage, type RouteEntry } from "@/core/routes";

const SendDeliveryReceiptPage = lazyPage(() => import("./SendDeliveryReceiptPage"));

/** Sends delivery receipts (not listed in the navigation). */
export const route: RouteEntry = {
  path: "/inventory/delivery-recipt/send",
  title: "Send Delivery Receipts",
  component: SendDeliveryReceiptPage,
  showInNav: false,
  permissionCheck: adminOr("delivery.sendReciptToCustomer"),
};
