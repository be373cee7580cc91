import { quotationPreviewGenerateRequest, quotationTermsDraftSaveRequest } from "@vornhal/model/requests";
import { blob, ok, withHeaders } from "../../http/reply.ts";
import { signedInRoute, type Route } from "../../http/router.ts";
import { parseBody } from "../../http/validate.ts";
import type { ServiceContext } from "../../service-context.ts";
import { requireEnquiryNotQueued } from "../../sales/enquiry-queue-lock.ts";
import { requireEnquiryOf } from "../../sales/enquiry-store.ts";
import { quotationChoice, saveQuotationDraft } from "./quotation-draft.ts";
import { quotationDocumentOf } from "./quotation-document.ts";
import { previewQuotationNumber } from "./quotation-numbers.ts";
import { renderQuotationPdf } from "../../documents/quotation-pdf.ts";
import { mailSubjectOf, placeholderValues } from "./quotation-personalisation.ts";

/** Who may prepare a quotation and look at its PDF. */
export const quotationPreparers = { kind: "session", permissions: ["enquiry.createOffer", "enquiry.queueOffer", "enquiry.sendOffer"] } as const;

/** The quotation's draft (subject, terms, columns) and its PDF preview under the number the next send would take. */
export function quotationDraftRoutes(ctx: ServiceContext): Route[] {
  return [
    signedInRoute({
      request: quotationTermsDraftSaveRequest,
      access: { kind: "session", permissions: ["enquiry.edit"] },
      handle: ({ body, session, user }) => {
        const enquiry = requireEnquiryOf(ctx, session.firmId, body, "_id");
        const request = parseBody(quotationTermsDraftSaveRequest.body, body);
        requireEnquiryNotQueued(enquiry);
        saveQuotationDraft(
          ctx.store,
          enquiry,
          { subject: request.subject.trim(), terms: request.terms, columnConfig: request.columnConfig },
          user._id,
        );
        return ok(null, "Quotation draft saved.");
      },
    }),
    signedInRoute({
      request: quotationPreviewGenerateRequest,
      access: quotationPreparers,
      handle: ({ body, session }) => {
        const enquiry = requireEnquiryOf(ctx, session.firmId, body, "_id");
        const request = parseBody(quotationPreviewGenerateRequest.body, body);
        const choice = quotationChoice(ctx.store, enquiry, request);
        const now = new Date();
        const number = previewQuotationNumber(ctx.store, enquiry, now);
        const pdf = renderQuotationPdf(quotationDocumentOf(ctx.store, enquiry, { ...choice, numberText: number.text, date: now }));
        const mailSubject = mailSubjectOf(ctx.store, enquiry, choice.subject, placeholderValues(ctx.store, enquiry, number.text, now));
        return withHeaders(blob(pdf, "application/pdf"), { "x-email-subject": encodeURIComponent(mailSubject) });
      },
    }),
  ];
}
