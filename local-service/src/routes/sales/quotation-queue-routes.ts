import { acceptsQuotation, isEnquiryQueueLocked } from "@vornhal/model/records/enquiryLifecycle";
import { quotationEnqueueRequest, quotationQueueApproveAndSendRequest } from "@vornhal/model/requests";
import { ApiError } from "../../http/api-error.ts";
import { ok } from "../../http/reply.ts";
import { signedInRoute, type Route } from "../../http/router.ts";
import { parseBody } from "../../http/validate.ts";
import { queueMail } from "../../mail/queue-mail.ts";
import { allowedSendingAccount } from "../../mail/sending-accounts.ts";
import type { ServiceContext } from "../../service-context.ts";
import type { StoredRecord } from "../../store/record-store.ts";
import { fileKind } from "../../users/user-records.ts";
import { requireEnquiryNotQueued } from "../../sales/enquiry-queue-lock.ts";
import { enquiryKind, enquiryStateOf, quotationQueueKind, requireEnquiryOf } from "../../sales/enquiry-store.ts";
import { quotationChoice, saveQuotationDraft } from "./quotation-draft.ts";
import { quotationDocumentOf } from "./quotation-document.ts";
import { quotationMailAttachments } from "./quotation-mail-attachments.ts";
import { issueQuotationNumber } from "./quotation-numbers.ts";
import { renderQuotationPdf } from "../../documents/quotation-pdf.ts";
import { mailBodyOf, mailSubjectOf, placeholderValues } from "./quotation-personalisation.ts";
import { quotationRecipients } from "./quotation-recipients.ts";

const offerLogsOf = (enquiry: StoredRecord) => (Array.isArray(enquiry.offerlogs) ? enquiry.offerlogs : []);

function requireAcceptsQuotation(enquiry: StoredRecord): void {
  if (!acceptsQuotation(enquiryStateOf(enquiry))) {
    throw new ApiError(409, "INVALID_ENQUIRY_STATE", "This enquiry is marked as lost. Reopen it before sending a quotation.");
  }
}

/** An approval of a queued quotation counts once: after it is sent (or unqueued) a second approval is refused. */
function requireStillQueued(enquiry: StoredRecord): void {
  if (!isEnquiryQueueLocked(enquiryStateOf(enquiry))) {
    throw new ApiError(409, "ENQUIRY_NOT_QUEUED", "This quotation is no longer queued: it was already sent or unqueued.");
  }
}

/** Queueing a quotation for a senior user's approval, and sending it: numbered, rendered and put on the quotation mail queue. */
export function quotationQueueRoutes(ctx: ServiceContext): Route[] {
  return [
    signedInRoute({
      request: quotationEnqueueRequest,
      access: { kind: "session", permissions: ["enquiry.queueOffer"] },
      handle: ({ body, session, user }) => {
        const enquiry = requireEnquiryOf(ctx, session.firmId, body, "_id");
        const request = parseBody(quotationEnqueueRequest.body, body);
        requireEnquiryNotQueued(enquiry);
        requireAcceptsQuotation(enquiry);
        // The preparer's choice is kept for the approver, whether or not the preparer may edit the enquiry.
        const chosen = { subject: request.subject?.trim(), terms: request.terms, columnConfig: request.columnConfig };
        if (Object.values(chosen).some((value) => value !== undefined)) saveQuotationDraft(ctx.store, enquiry, chosen, user._id);
        ctx.store.update(enquiryKind, enquiry._id, { isQueued: true, queuedBy: user._id, queuedAt: Date.now() });
        return ok(null, "Quotation queued for approval.");
      },
    }),
    signedInRoute({
      request: quotationQueueApproveAndSendRequest,
      access: { kind: "session", permissions: ["enquiry.sendOffer"] },
      handle: ({ body, session, user }) => {
        const enquiry = requireEnquiryOf(ctx, session.firmId, body, "enquiryId");
        const request = parseBody(quotationQueueApproveAndSendRequest.body, body);
        requireAcceptsQuotation(enquiry);
        if (request.approveQueued) requireStillQueued(enquiry);
        const account = allowedSendingAccount(ctx.store, session.firmId, user._id, "quotationSend", request.emailAccountId);
        if (!account) throw new ApiError(403, "EMAIL_ACCOUNT_NOT_ALLOWED", "This email account may not be used to send quotations.");
        const recipients = quotationRecipients(ctx.store, enquiry, request);
        const choice = quotationChoice(ctx.store, enquiry, {
          subject: request.overrideSubject,
          terms: request.overrideTerms,
          columnConfig: request.overrideColumnConfig,
        });
        const attachments = quotationMailAttachments(ctx, enquiry);

        // From here on nothing can refuse: the number is taken, the PDF made and the mail queued in one step.
        const now = new Date();
        const number = issueQuotationNumber(ctx.store, enquiry, now);
        const pdf = renderQuotationPdf(quotationDocumentOf(ctx.store, enquiry, { ...choice, numberText: number.text, date: now }));
        const file = ctx.store.insert(fileKind, {
          firmId: session.firmId,
          filename: `Quotation ${number.text}.pdf`.replace(/[\\/]/g, "-"),
          mimeType: "application/pdf",
          bytes: pdf,
          size: pdf.length,
          uploadedBy: user._id,
        });
        const values = placeholderValues(ctx.store, enquiry, number.text, now);
        const mail = {
          firmId: session.firmId,
          emailAccountId: account._id,
          ...recipients,
          subject: request.overrideEmailSubject?.trim() || mailSubjectOf(ctx.store, enquiry, choice.subject, values),
          body: mailBodyOf(ctx.store, enquiry, values),
          queuedBy: typeof enquiry.queuedBy === "string" ? enquiry.queuedBy : user._id,
          approvedBy: user._id,
          queuedAt: typeof enquiry.queuedAt === "number" ? enquiry.queuedAt : now.getTime(),
          approvedAt: now.getTime(),
        };
        queueMail(ctx, quotationQueueKind, mail, {
          enquiryId: enquiry._id,
          pdfSubject: choice.subject,
          pdfFileId: file._id,
          attachments,
          sendType: "quotation",
          quotationNoString: number.text,
        });
        ctx.store.update(enquiryKind, enquiry._id, {
          quotationNo: { base: number.base, revision: number.revision, text: number.text },
          offerlogs: [...offerLogsOf(enquiry), { offerSendDate: now.getTime(), by: user._id }],
          currentStatus: enquiry.currentStatus === "pending" ? "submitted" : enquiry.currentStatus,
          isQueued: false,
          queuedBy: undefined,
          queuedAt: undefined,
          updatedBy: user._id,
        });
        return ok({ quotationNo: number.text }, "Quotation queued for delivery.");
      },
    }),
  ];
}
