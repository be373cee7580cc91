import { Truck } from "lucide-react";
import { adminOr, lazyPage, navIcon, type RouteEntry } from "@/core/routes";

const DeliveryReceiptPage = lazyPage(() => import("./DeliveryReceiptPage"));

/** Delivery receipts, under Inventory. */
export const route: RouteEntry = {
  path: "/inventory/delivery-recipt",
  title: "Delivery Receipt",
  icon: navIcon(Truck),
  component: DeliveryReceiptPage,
  showInNav: true,
  hideLoader: false,
  permissionCheck: adminOr(
    "delivery.generateDeliverStockRequest",
    "delivery.approveDeliverStockRequest",
    "delivery.seePendingDeliveries",
    "delivery.seeDeliveryHistory",
  ),
};
