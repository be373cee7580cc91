import { acknowledgmentEnqueueRequest, acknowledgmentIgnoreRequest, acknowledgmentListRequest, type MailSendListBody } from "@vornhal/model/requests";
import { ok } from "../../http/reply.ts";
import { signedInRoute, type Route } from "../../http/router.ts";
import { parseBody } from "../../http/validate.ts";
import type { ServiceContext } from "../../service-context.ts";
import type { StoredRecord } from "../../store/record-store.ts";
import { requireOwnRecord } from "../master-records/party-writes.ts";
import { listOf, nameReader, poOf, textOf, type Names } from "../sales/analytics-sources.ts";
import { orderKind } from "../../sales/enquiry-store.ts";
import { awaitsAcknowledgment, ignoreAcknowledgment, queueAcknowledgment } from "./acknowledgment-mail.ts";
import { requireSendingAccount } from "./customer-mail-queue.ts";
import { productFilter, containsText, pageOf } from "./mail-send-list-request.ts";
import { contactPersonName } from "./contact-person-name.ts";

const acknowledgmentSenders = { kind: "session", permissions: ["sales.sendOrderAcknowledgment"] } as const;

function matches(order: StoredRecord, request: MailSendListBody, hasProduct: (codes: readonly unknown[]) => boolean): boolean {
  if (request.customerId && order.idOfCustomer !== request.customerId) return false;
  if (request.cpId && order.idOfContactPerson !== request.cpId) return false;
  if (!containsText(poOf(order).poNumber, request.poNumber) || !containsText(order.enquiryNo, request.enquiryNo)) return false;
  return hasProduct(listOf(order.products).map((line) => line.idOfProductCode));
}

function acknowledgmentRow(order: StoredRecord, names: Names) {
  const po = poOf(order);
  return {
    _id: order._id,
    customerName: names.customer(order.idOfCustomer),
    contactPerson: { name: contactPersonName(names.record("ContactPerson", order.idOfContactPerson)) },
    enquiryNo: textOf(order.enquiryNo),
    poNumber: textOf(po.poNumber),
    poDate: po.poDate ?? null,
    orderDate: order.createdAt ?? null,
    productNames: listOf(order.products)
      .map((line) => names.code(line.idOfProductCode))
      .filter((name) => name !== ""),
  };
}

const newestFirst = (a: StoredRecord, b: StoredRecord) => String(b.createdAt ?? "").localeCompare(String(a.createdAt ?? ""));

/** The orders awaiting their acknowledgment mail, and sending or ignoring it once per order. */
export function acknowledgmentRoutes(ctx: ServiceContext): Route[] {
  const requireOrder = (firmId: string, orderId: string) => requireOwnRecord(ctx, orderKind, firmId, orderId, "Order");
  return [
    signedInRoute({
      request: acknowledgmentListRequest,
      access: acknowledgmentSenders,
      handle: ({ body, session }) => {
        const request = parseBody(acknowledgmentListRequest.body, body);
        const hasProduct = productFilter(ctx, session.firmId, request);
        const matching = ctx.store
          .list(orderKind, session.firmId, (order) => awaitsAcknowledgment(ctx, order) && matches(order, request, hasProduct))
          .sort(newestFirst);
        const names = nameReader(ctx, session.firmId);
        const page = pageOf(matching, request);
        return ok({ ...page, docs: page.docs.map((order) => acknowledgmentRow(order, names)) });
      },
    }),
    signedInRoute({
      request: acknowledgmentEnqueueRequest,
      access: acknowledgmentSenders,
      handle: ({ body, session, user }) => {
        const request = parseBody(acknowledgmentEnqueueRequest.body, body);
        const order = requireOrder(session.firmId, request.orderId);
        const account = requireSendingAccount(
          ctx,
          session.firmId,
          user._id,
          "orderAcknowledgmentSend",
          request.emailAccountId,
          "order acknowledgments",
        );
        const entry = queueAcknowledgment(ctx, order, account._id, user._id);
        return ok({ queueId: entry._id }, "Acknowledgment queued for sending");
      },
    }),
    signedInRoute({
      request: acknowledgmentIgnoreRequest,
      access: acknowledgmentSenders,
      handle: ({ body, session, user }) => {
        ignoreAcknowledgment(ctx, requireOrder(session.firmId, parseBody(acknowledgmentIgnoreRequest.body, body).orderId), user._id);
        return ok(null, "Order acknowledgment ignored");
      },
    }),
  ];
}
