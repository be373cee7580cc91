import { orderAcknowledgmentHistoryRequest, quotationQueueListRequest } from "@vornhal/model/requests";
import { ok } from "../../http/reply.ts";
import { signedInRoute, type Route } from "../../http/router.ts";
import { parseBody } from "../../http/validate.ts";
import type { ServiceContext } from "../../service-context.ts";
import { requireOwnRecord } from "../master-records/party-writes.ts";
import { orderAcknowledgmentQueueKind } from "../dispatch/acknowledgment-mail.ts";
import { enquiryReaders } from "./enquiry-documents.ts";
import { orderKind, requireEnquiryOf } from "../../sales/enquiry-store.ts";
import { orderReaders } from "./order-view-routes.ts";
import { populatedMailFields, populatedQueueItem, queueItemsOfEnquiry, userRef } from "./followup-queue-view.ts";

const objectOf = (value: unknown): Record<string, unknown> =>
  value !== null && typeof value === "object" && !Array.isArray(value) ? (value as Record<string, unknown>) : {};

/** The quotation and follow-up mails of an enquiry, and the acknowledgment mails of an order; never a mail body. */
export function sendHistoryRoutes(ctx: ServiceContext): Route[] {
  return [
    signedInRoute({
      request: quotationQueueListRequest,
      access: enquiryReaders,
      handle: ({ body, session }) => {
        const enquiry = requireEnquiryOf(ctx, session.firmId, body, "enquiryId");
        const { sendType, limit } = parseBody(quotationQueueListRequest.body, body);
        const wanted = (type: unknown) => sendType === "all" || (type ?? "quotation") === sendType;
        const items = queueItemsOfEnquiry(ctx, session.firmId, enquiry._id, (item) => wanted(item.sendType)).slice(0, limit);
        return ok({ items: items.map((item) => ({ ...populatedQueueItem(ctx, item), createdAt: item.createdAt ?? null })) });
      },
    }),
    signedInRoute({
      request: orderAcknowledgmentHistoryRequest,
      access: orderReaders,
      handle: ({ body, session }) => {
        const { orderId } = parseBody(orderAcknowledgmentHistoryRequest.body, body);
        const order = requireOwnRecord(ctx, orderKind, session.firmId, orderId, "Order");
        const state = objectOf(order.acknowledgmentSent);
        const records = ctx.store.list(orderAcknowledgmentQueueKind, session.firmId, (entry) => entry.orderId === order._id);
        return ok({
          stamp: { isIgnored: state.isIgnored === true, by: userRef(ctx, session.firmId, state.by), at: state.at ?? null },
          records: records.map((entry) => ({
            ...populatedMailFields(ctx, entry),
            messageId: entry.messageId ?? null,
            createdAt: entry.createdAt ?? null,
          })),
        });
      },
    }),
  ];
}
