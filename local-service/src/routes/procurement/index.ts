import type { Route } from "../../http/router.ts";
import type { ServiceContext } from "../../service-context.ts";
import { cartRoutes } from "./cart-routes.ts";
import { rfqCartRoutes } from "./rfq-cart-routes.ts";
import { eventLifecycleRoutes } from "./event-lifecycle-routes.ts";
import { vendorPageRoutes } from "./vendor-page-routes.ts";
import { vendorFollowUpSendRoutes } from "./vendor-followup-send.ts";
import { vendorFollowUpRoutes } from "./vendor-followup-routes.ts";
import { eventListRoutes } from "./event-list-routes.ts";
import { enquiryLinkedOrdersRoutes } from "./enquiry-linked-orders-routes.ts";
import { poSourceRoutes } from "./po-source-routes.ts";
import { poFollowUpRoutes } from "./po-followup-routes.ts";
import { poFollowUpSendRoutes } from "./po-followup-send.ts";
import { productStockAnalyticsRoutes } from "./product-stock-analytics-routes.ts";
import { purchaseOrderViewRoutes } from "./purchase-order-view-routes.ts";
import { purchaseOrderQueueRoutes } from "./purchase-order-queue-routes.ts";
import { purchaseOrderLogRoutes } from "./purchase-order-log-routes.ts";
import { purchaseOrderListRoutes } from "./purchase-order-list-routes.ts";
import { purchaseOrderSendRoutes } from "./purchase-order-send-routes.ts";
import { purchaseOrderPersonalisationRoutes } from "./purchase-order-personalisation-routes.ts";
import { purchaseOrderSaveRoutes } from "./purchase-order-save-routes.ts";
import { staffQuotationRoutes } from "./staff-quotation-routes.ts";

/** The requests of the sourcing and purchase-order pages, and the staff's quotations. */
export function procurementRoutes(ctx: ServiceContext): Route[] {
  return [
    ...eventLifecycleRoutes(ctx),
    ...cartRoutes(ctx),
    ...rfqCartRoutes(ctx),
    ...eventListRoutes(ctx),
    ...vendorPageRoutes(ctx),
    ...vendorFollowUpSendRoutes(ctx),
    ...vendorFollowUpRoutes(ctx),
    ...enquiryLinkedOrdersRoutes(ctx),
    ...poSourceRoutes(ctx),
    ...poFollowUpRoutes(ctx),
    ...poFollowUpSendRoutes(ctx),
    ...productStockAnalyticsRoutes(ctx),
    ...purchaseOrderViewRoutes(ctx),
    ...purchaseOrderQueueRoutes(ctx),
    ...purchaseOrderLogRoutes(ctx),
    ...purchaseOrderListRoutes(ctx),
    ...purchaseOrderSendRoutes(ctx),
    ...purchaseOrderPersonalisationRoutes(ctx),
    ...purchaseOrderSaveRoutes(ctx),
    ...staffQuotationRoutes(ctx),
  ];
}
