import { z } from "zod";
import { ok } from "../../http/reply.ts";
import { signedInRoute, type Route } from "../../http/router.ts";
import { parseBody } from "../../http/validate.ts";
import type { ServiceContext } from "../../service-context.ts";
import type { StoredRecord } from "../../store/record-store.ts";
import { requireOwnRecord } from "../master-records/party-writes.ts";
import { deliveryEntryKind } from "../orders/delivery-entries.ts";
import { listOf, nameReader, poOf } from "../sales/analytics-sources.ts";
import { requireSendingAccount } from "./customer-mail-queue.ts";
import { productFilter, containsText, mailSendListRequest, pageOf, type MailSendListRequest } from "./mail-send-list-request.ts";
import { awaitsReceipt, ignoreReceipt, orderOfDelivery, queueReceipt, receiptRecipientSetting } from "./receipt-mail.ts";
import { receiptRow } from "./receipt-row.ts";

const receiptSenders = { kind: "session", permissions: ["delivery.sendReciptToCustomer"] } as const;

const requiredId = (name: string) => z.string({ error: `${name} is required` }).min(1, { error: `${name} is required` });
const deliveryRequest = z.object({ deliveryId: requiredId("deliveryId") });
const enqueueRequest = deliveryRequest.extend({
  emailAccountId: requiredId("emailAccountId"),
  preferredRecipientType: z.enum(["fixed", "customer"], { error: "preferredRecipientType is fixed or customer" }).default("customer"),
});

function matches(entry: StoredRecord, order: StoredRecord, request: MailSendListRequest, hasProduct: (codes: readonly unknown[]) => boolean): boolean {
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
      path: "/api/v1/inventory/delivery/send-receipt/list",
      access: receiptSenders,
      handle: ({ body, session }) => {
        const request = parseBody(mailSendListRequest, body);
        const hasProduct = productFilter(ctx, session.firmId, request);
        const matching = ctx.store
          .list(deliveryEntryKind, session.firmId, (entry) => awaitsReceipt(ctx, entry) && matches(entry, orderOfDelivery(ctx, entry)!, request, hasProduct))
          .sort(newestFirst);
        const names = nameReader(ctx, session.firmId);
        const page = pageOf(matching, request);
        return ok({ ...page, docs: page.docs.map((entry) => receiptRow(ctx, entry, orderOfDelivery(ctx, entry)!, names)) });
      },
    }),
    signedInRoute({
      path: "/api/v1/inventory/delivery/send-receipt/recipient-info",
      access: receiptSenders,
      handle: ({ session }) => ok(receiptRecipientSetting(ctx, session.firmId)),
    }),
    signedInRoute({
      path: "/api/v1/inventory/delivery/send-receipt/enqueue",
      access: receiptSenders,
      handle: ({ body, session, user }) => {
        const request = parseBody(enqueueRequest, body);
        const entry = requireDelivery(session.firmId, request.deliveryId);
        const account = requireSendingAccount(ctx, session.firmId, user._id, "deliveryReceiptSend", request.emailAccountId, "delivery receipts");
        const queued = queueReceipt(ctx, entry, account._id, user._id, request.preferredRecipientType === "fixed");
        return ok({ queueId: queued._id }, "Receipt queued for sending");
      },
    }),
    signedInRoute({
      path: "/api/v1/inventory/delivery/send-receipt/ignore",
      access: receiptSenders,
      handle: ({ body, session, user }) => {
        ignoreReceipt(ctx, requireDelivery(session.firmId, parseBody(deliveryRequest, body).deliveryId), user._id);
        return ok(null, "Receipt marked as ignored");
      },
    }),
  ];
}
