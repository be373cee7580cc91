import { poFollowUpSendRequest } from "@vornhal/model/requests";
import { ApiError, notFound } from "../../http/api-error.ts";
import { signedInRoute, type Route } from "../../http/router.ts";
import { parseBody } from "../../http/validate.ts";
import { queueMail } from "../../mail/queue-mail.ts";
import type { ServiceContext } from "../../service-context.ts";
import type { StoredRecord } from "../../store/record-store.ts";
import { isLive } from "../deleted-records.ts";
import { runBulkFollowUp, type FollowUpOutcome } from "../follow-up-bulk-send.ts";
import { idList } from "../sales/enquiry-documents.ts";
import { awaitsPoFollowUp } from "./po-followup-list.ts";
import { firstDeliveredPoMail, purchaseOrderKind, purchaseOrderQueueKind } from "./purchase-order-store.ts";

const poFollowUpSenders = { kind: "session", permissions: ["procurement.allowPurchaseOrderFollowUp"] } as const;

/** Queues a follow-up threaded on the order's first PO mail, with that mail's PDF and files attached again. */
function queuePoFollowUp(ctx: ServiceContext, order: StoredRecord, parent: StoredRecord, accountId: string, userId: string) {
  const now = Date.now();
  const poNumber = String(parent.poNoString ?? order.poNumber ?? "");
  const mail = {
    firmId: order.firmId,
    emailAccountId: accountId,
    to: idList(parent.to),
    cc: idList(parent.cc),
    bcc: idList(parent.bcc),
    subject: `Re: ${String(parent.subject ?? "")}`.trim(),
    body: `<p>This is a reminder about our purchase order ${poNumber}. Please let us know when the goods will be dispatched.</p>`,
    queuedBy: userId,
    queuedAt: now,
    approvedBy: userId,
    approvedAt: now,
  };
  queueMail(ctx, purchaseOrderQueueKind, mail, {
    purchaseOrderId: order._id,
    pdfFileId: parent.pdfFileId ?? null,
    attachments: idList(parent.attachments),
    messageId: null,
    sendType: "poFollowup",
    messageIdHeader: null,
    gmailThreadId: parent.gmailThreadId ?? null,
    parentQueueId: parent._id,
    poNoString: poNumber,
  });
}

/** Why an order gets no follow-up, or undefined when it may have one. */
function refusalOf(ctx: ServiceContext, order: StoredRecord): string | undefined {
  if (!awaitsPoFollowUp(order)) return "The purchase order is not awaiting goods.";
  return firstDeliveredPoMail(ctx, order) ? undefined : "The purchase order was never mailed.";
}

/**
 * Queues the firm's PO follow-up mail for each named order that was sent and still awaits goods.
 * A request for a single order that is refused answers the reason as an error.
 */
export function poFollowUpSendRoutes(ctx: ServiceContext): Route[] {
  return [
    signedInRoute({
      request: poFollowUpSendRequest,
      access: poFollowUpSenders,
      handle: ({ body, session, user }) => {
        const request = parseBody(poFollowUpSendRequest.body, body);
        return runBulkFollowUp(ctx, {
          firmId: session.firmId,
          userId: user._id,
          useCase: "followupSupplier",
          emailAccountId: request.emailAccountId,
          accountRefused: "This email account may not be used for supplier follow-ups.",
          idField: "purchaseOrderId",
          ids: request.purchaseOrderIds,
          singleFailsAsError: true,
          outcomeOf: (purchaseOrderId): FollowUpOutcome => {
            const order = ctx.store.get(purchaseOrderKind, purchaseOrderId);
            const own = order?.firmId === session.firmId && isLive(order) ? order : undefined;
            if (!own) return { skip: "Purchase order not found", error: notFound("Purchase order") };
            const reason = refusalOf(ctx, own);
            if (reason) return { skip: reason, error: new ApiError(409, "INVALID_PURCHASE_ORDER_STATE", reason) };
            return { queue: (accountId) => queuePoFollowUp(ctx, own, firstDeliveredPoMail(ctx, own)!, accountId, user._id) };
          },
        });
      },
    }),
  ];
}
