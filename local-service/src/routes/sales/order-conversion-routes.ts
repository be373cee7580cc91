import { orderConvertFromEnquiryRequest } from "@vornhal/model/requests";
import { ok } from "../../http/reply.ts";
import { signedInRoute, type Route } from "../../http/router.ts";
import type { ServiceContext } from "../../service-context.ts";
import { enquiryOperationRights } from "@vornhal/model/records/enquiryLifecycle";
import { requireEnquiryOf } from "../../sales/enquiry-store.ts";
import { convertEnquiryToOrder } from "../../sales/order-conversion.ts";

/** An enquiry whose customer purchase order arrived becomes a sales order, once. */
export function orderConversionRoutes(ctx: ServiceContext): Route[] {
  return [
    signedInRoute({
      request: orderConvertFromEnquiryRequest,
      access: { kind: "session", permissions: [enquiryOperationRights.convertToOrder] },
      handle: ({ body, session, user }) => {
        const enquiry = requireEnquiryOf(ctx, session.firmId, body, "enquiryId");
        const order = convertEnquiryToOrder(ctx, enquiry, user._id);
        return ok({ orderId: order._id }, "Enquiry converted to a sales order.");
      },
    }),
  ];
}
