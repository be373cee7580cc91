import { adminOr, lazyPage, type RouteEntry } from "@/core/routes";

const OrderAcknowledgmentPage = lazyPage(() => import("./OrderAcknowledgmentPage"));

/** Order acknowledgment (not listed in the navigation). */
export const route: RouteEntry = {
  path: "/enquiry/order-acknowledgment",
  title: "Order Acknowledgment",
  component: OrderAcknowledgmentPage,
  showInNav: false,
  permissionCheck: adminOr("sales.sendOrderAcknowledgment"),
};
