import { purchaseOrderApproveAndSendRequest, purchaseOrderPreviewRequest, purchaseOrderTermsDraftSaveRequest } from "@vornhal/model/requests";
import { ApiError } from "../../http/api-error.ts";
import { blob, ok } from "../../http/reply.ts";
import { signedInRoute, type Route } from "../../http/router.ts";
import { parseBody } from "../../http/validate.ts";
import { allowedSendingAccount } from "../../mail/sending-accounts.ts";
import { queueMail } from "../../mail/queue-mail.ts";
import type { ServiceContext } from "../../service-context.ts";
import type { StoredRecord } from "../../store/record-store.ts";
import { fileKind } from "../../users/user-records.ts";
import { readNumberConfig, poNumberConfig } from "../settings/number-configs.ts";
import { issuePoNumber } from "./po-numbers.ts";
import { renderPurchaseOrderPdf } from "../../documents/purchase-order-pdf.ts";
import { purchaseOrderRecipients } from "./purchase-order-recipients.ts";
import { filledBody, filledSubject, poPlaceholderValues, readPoPersonalisation } from "./purchase-order-personalisation.ts";
import { poNumberShownFor, purchaseOrderChoice, purchaseOrderDocumentOf, savePurchaseOrderDraft } from "./purchase-order-send-document.ts";
import { purchaseOrderKind, purchaseOrderMails, purchaseOrderQueueKind, requirePurchaseOrderOf } from "./purchase-order-store.ts";

/** Who may prepare and send a purchase order to its supplier. */
export const purchaseOrderSenders = { kind: "session", permissions: ["procurement.sendPurchaseOrderToSupplier"] } as const;

/** The firm's order named in the body, when it is still a draft: only drafts are prepared and sent. */
export function requireDraftPurchaseOrder(ctx: ServiceContext, firmId: string, body: unknown): StoredRecord {
  const order = requirePurchaseOrderOf(ctx, firmId, body);
  if (order.currentStatus !== "draft") throw new ApiError(409, "PURCHASE_ORDER_NOT_DRAFT", "Only a draft purchase order can be sent.");
  return order;
}

const text = (value: unknown) => (typeof value === "string" ? value.trim() : "");

/**
 * The number an order goes out under, with what the order keeps of it. In automatic numbering an
 * order that never went out takes the firm's next number now (a previewed or typed one reserved
 * nothing); an order sent before keeps its number, which a revision already moved to its next
 * revision. In manual numbering the order must carry one.
 */
function numberForSend(ctx: ServiceContext, order: StoredRecord, now: Date): { poNumber: string; poNumberData: object } {
  const numberData = (order.poNumberData ?? {}) as Record<string, unknown>;
  const stored = Number(numberData.revision);
  const revision = Number.isFinite(stored) && stored > 1 ? Math.floor(stored) : 1;
  const wentOutBefore = typeof order.sentAt === "number" || purchaseOrderMails(ctx, order, "po").length > 0;
  const own = text(order.poNumber);
  if (readNumberConfig(ctx.store, order.firmId, poNumberConfig).autoMode && !wentOutBefore) {
    return issuePoNumber(ctx.store, order.firmId, now, revision);
  }
  if (!own) throw new ApiError(409, "PO_NUMBER_REQUIRED", "PO Number is required.");
  return { poNumber: own, poNumberData: { ...numberData, revision } };
}

/** Saving the send's draft, its PDF preview, and sending: numbered, rendered and put on the PO mail queue. */
export function purchaseOrderSendRoutes(ctx: ServiceContext): Route[] {
  return [
    signedInRoute({
      request: purchaseOrderTermsDraftSaveRequest,
      access: purchaseOrderSenders,
      handle: ({ body, session, user }) => {
        const order = requireDraftPurchaseOrder(ctx, session.firmId, body);
        const request = parseBody(purchaseOrderTermsDraftSaveRequest.body, body);
        savePurchaseOrderDraft(
          ctx.store,
          order,
          { subject: request.subject.trim(), terms: request.terms, columnConfig: request.columnConfig },
          user._id,
        );
        return ok(null, "PO draft saved.");
      },
    }),
    signedInRoute({
      request: purchaseOrderPreviewRequest,
      access: purchaseOrderSenders,
      handle: ({ body, session, user }) => {
        const order = requireDraftPurchaseOrder(ctx, session.firmId, body);
        const request = parseBody(purchaseOrderPreviewRequest.body, body);
        const poNumber = poNumberShownFor(ctx.store, order);
        const choice = purchaseOrderChoice(ctx.store, order, user, poNumber, request);
        return blob(renderPurchaseOrderPdf(purchaseOrderDocumentOf(ctx, order, choice, poNumber)), "application/pdf");
      },
    }),
    signedInRoute({
      request: purchaseOrderApproveAndSendRequest,
      access: purchaseOrderSenders,
      handle: ({ body, session, user }) => {
        const order = requireDraftPurchaseOrder(ctx, session.firmId, body);
        const request = parseBody(purchaseOrderApproveAndSendRequest.body, body);
        const account = allowedSendingAccount(ctx.store, session.firmId, user._id, "purchaseOrderSend", request.emailAccountId);
        if (!account) throw new ApiError(403, "EMAIL_ACCOUNT_NOT_ALLOWED", "This email account may not be used to send purchase orders.");
        const recipients = purchaseOrderRecipients(ctx.store, order, request);

        // From here on nothing refuses but the number: it is taken, the PDF made and the mail queued in one step.
        const now = new Date();
        const { poNumber, poNumberData } = numberForSend(ctx, order, now);
        const choice = purchaseOrderChoice(ctx.store, order, user, poNumber, { subject: request.overrideSubject, terms: request.overrideTerms });
        const pdf = renderPurchaseOrderPdf(purchaseOrderDocumentOf(ctx, order, choice, poNumber));
        const file = ctx.store.insert(fileKind, {
          firmId: session.firmId,
          filename: `PO ${poNumber}.pdf`.replace(/[\\/]/g, "-"),
          mimeType: "application/pdf",
          bytes: pdf,
          size: pdf.length,
          uploadedBy: user._id,
        });
        const personalisation = readPoPersonalisation(ctx.store, session.firmId);
        const values = poPlaceholderValues(ctx.store, order, poNumber);
        const mail = {
          firmId: session.firmId,
          emailAccountId: account._id,
          ...recipients,
          subject: filledSubject(personalisation.emailSubject, values) || choice.subject,
          body: filledBody(personalisation.emailBody, values),
          queuedBy: user._id,
          queuedAt: now.getTime(),
          approvedBy: user._id,
          approvedAt: now.getTime(),
        };
        queueMail(ctx, purchaseOrderQueueKind, mail, {
          purchaseOrderId: order._id,
          pdfFileId: file._id,
          attachments: Array.isArray(order.attachments) ? order.attachments.filter((id): id is string => typeof id === "string") : [],
          messageId: null,
          sendType: "po",
          messageIdHeader: null,
          gmailThreadId: null,
          parentQueueId: null,
          poNoString: poNumber,
        });
        ctx.store.update(purchaseOrderKind, order._id, {
          poNumber,
          poNumberData,
          currentStatus: "sent",
          sentAt: now.getTime(),
          updatedBy: user._id,
        });
        return ok({ poNumber }, "PO send queued — supplier will receive it shortly.");
      },
    }),
  ];
}
