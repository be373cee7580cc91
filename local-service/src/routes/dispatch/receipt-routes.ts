import {
  receiptEnqueueRequest,
  receiptIgnoreRequest,
  receiptListRequest,
  receiptRecipientInfoRequest,
  type MailSendListBody,
} from "@vornhal/model/requests";
import { ok } from "../../http/reply.ts";
import { signedInRoute, type Route } from "../../http/router.ts";
import { parseBody } from "../../http/validate.ts";
import type { ServiceContext } from "../../service-context.ts";
import type { StoredRecord } from "../../store/record-store.ts";
import { requireOwnRecord } from "../master-records/party-writes.ts";
import { deliveryEntryKind } from "../orders/delivery-entries.ts";
import { listOf, nameReader, poOf } from "../sales/analytics-sources.ts";
import { requireSendingAccount } from "./customer-mail-queue.ts";
import { productFilter, containsText, pageOf } from "./mail-send-list-request.ts";
import { awaitsReceipt, ignoreReceipt, orderOfDelivery, queueReceipt, receiptRecipientSetting } from "./receipt-mail.ts";
import { receiptRow } from "./receipt-row.ts";

const receiptSenders = { kind: "session", permissions: ["delivery.sendReciptToCustomer"] } as const;

function matches(entry: StoredRecord, order: StoredRecord, request: MailSendListBody, hasProduct: (codes: readonly unknown[]) => boolean): boolean {
  if (request.customerId && order.idOfCustomer !== request.customerId) return false;
  if (request.cpId && order.idOfContactPerson !== request.cpId) return false;
  if (!containsText(poOf(order).poNumber, request.poNumber)) return false;
  return hasProduct(listOf(entry.products).map((line) => line.idOfProductCode));
}

const newestFirst = (a: StoredRecord, b: StoredRecord) => String(b.createdAt ?? "").localeCompare(String(a.createdAt ?? ""));

/** Approved deliveries awaiting their receipt mail, the recipient setting, and sending or ignoring each receipt once. */
export function receiptRoutes(ctx: ServiceContext): Route[] {
  const requireDelivery = (firmId: string, deliveryId: string) => requireOwnRecord(ctx, deliveryEntryKind, firmId, deliveryId, "Delivery");
  return [
    signedInRoute({
      request: receiptListRequest,
      access: receiptSenders,
      handle: ({ body, session }) => {
        const request = parseBody(receiptListRequest.body, body);
        const hasProduct = productFilter(ctx, session.firmId, request);
        const matching = ctx.store
          .list(
            deliveryEntryKind,
            session.firmId,
            (entry) => awaitsReceipt(ctx, entry) && matches(entry, orderOfDelivery(ctx, entry)!, request, hasProduct),
          )
          .sort(newestFirst);
        const names = nameReader(ctx, session.firmId);
        const page = pageOf(matching, request);
        return ok({ ...page, docs: page.docs.map((entry) => receiptRow(ctx, entry, orderOfDelivery(ctx, entry)!, names)) });
      },
    }),
    signedInRoute({
      request: receiptRecipientInfoRequest,
      access: receiptSenders,
      handle: ({ session }) => ok(receiptRecipientSetting(ctx, session.firmId)),
    }),
    signedInRoute({
      request: receiptEnqueueRequest,
      access: receiptSenders,
      handle: ({ body, session, user }) => {
        const request = parseBody(receiptEnqueueRequest.body, body);
        const entry = requireDelivery(session.firmId, request.deliveryId);
        const account = requireSendingAccount(ctx, session.firmId, user._id, "deliveryReceiptSend", request.emailAccountId, "delivery receipts");
        const queued = queueReceipt(ctx, entry, account._id, user._id, request.preferredRecipientType === "fixed");
        return ok({ queueId: queued._id }, "Receipt queued for sending");
      },
    }),
    signedInRoute({
      request: receiptIgnoreRequest,
      access: receiptSenders,
      handle: ({ body, session, user }) => {
        ignoreReceipt(ctx, requireDelivery(session.firmId, parseBody(receiptIgnoreRequest.body, body).deliveryId), user._id);
        return ok(null, "Receipt marked as ignored");
      },
    }),
  ];
}
