import { purchaseOrderRecipientInfoRequest } from "@vornhal/model/requests";
import { hasDiscountedLine } from "@vornhal/model/records/quotationColumns";
import { ok } from "../../http/reply.ts";
import { signedInRoute, type Route } from "../../http/router.ts";
import type { ServiceContext } from "../../service-context.ts";
import { readPoPersonalisation } from "./purchase-order-personalisation.ts";
import { poNumberShownFor, purchaseOrderDraftOf, startingSubject, startingTerms } from "./purchase-order-send-document.ts";
import { purchaseOrderSenders, requireDraftPurchaseOrder } from "./purchase-order-send-routes.ts";

const configOrNull = (value: unknown) => (value !== null && typeof value === "object" && !Array.isArray(value) ? value : null);

/** What the send dialog of a draft order starts from: recipients, texts and the column configurations. */
export function purchaseOrderPersonalisationRoutes(ctx: ServiceContext): Route[] {
  return [
    signedInRoute({
      request: purchaseOrderRecipientInfoRequest,
      access: purchaseOrderSenders,
      handle: ({ body, session, user }) => {
        const order = requireDraftPurchaseOrder(ctx, session.firmId, body);
        const info = readPoPersonalisation(ctx.store, session.firmId);
        return ok({
          mode: info.mode,
          fixedEmail: info.fixedEmail,
          defaultSubject: startingSubject(ctx.store, order, poNumberShownFor(ctx.store, order)),
          defaultTerms: startingTerms(ctx.store, order),
          ccList: info.ccList,
          bccList: info.bccList,
          columnConfig: configOrNull(purchaseOrderDraftOf(ctx.store, order)?.columnConfig),
          userColumnDefaults: configOrNull(user.purchaseOrderColumnDefaults),
          firmDefaultColumnConfig: info.defaultColumnConfig,
          hasAnyDiscount: hasDiscountedLine(Array.isArray(order.products) ? order.products : []),
        });
      },
    }),
  ];
}
