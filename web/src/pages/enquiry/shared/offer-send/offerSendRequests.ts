import type { QuotationApproveAndSendRequest, QuotationColumns, QuotationQueueRequest } from "@vornhal/model/records";
import {
  emailResolveRequest,
  quotationColumnDefaultsGetRequest,
  quotationEnqueueRequest,
  quotationPreviewGenerateRequest,
  quotationQueueApproveAndSendRequest,
  quotationRecipientInfoRequest,
  quotationTermsDraftSaveRequest,
  type QuotationRecipientInfo,
} from "@vornhal/model/requests";
import { fetchFile, sendRequest } from "@/core/service";
import { decodeSubjectHeader } from "./subjectHeader";

/** The firm's quotation recipients and mail subject template. */
export type RecipientInfo = QuotationRecipientInfo;

/** What the dialog saves as the enquiry's quotation draft and sends for the preview. */
export type QuotationDraftValues = { subject: string; terms: string; columnConfig: QuotationColumns };

/** The firm's recipient settings; none when they cannot be read (the dialog keeps its defaults). */
export async function fetchRecipientInfo(): Promise<RecipientInfo | undefined> {
  const result = await sendRequest(quotationRecipientInfoRequest, {});
  return result.ok ? result.data : undefined;
}

/** The user's saved column defaults, or none. */
export async function fetchColumnDefaults(): Promise<Record<string, unknown> | undefined> {
  const result = await sendRequest(quotationColumnDefaultsGetRequest, {});
  return (result.ok ? result.data.quotationColumnDefaults : null) ?? undefined;
}

/** The valid accounts the firm's policy lets this user send quotations from. */
export async function fetchSendingAccounts() {
  const result = await sendRequest(emailResolveRequest, { useCase: "quotationSend" }, { fallback: "Failed to load email accounts." });
  return result.ok ? { ...result, data: result.data.filter((account) => account.isValid) } : result;
}

const draftBody = (enquiryId: string, values: QuotationDraftValues) => ({
  _id: enquiryId,
  terms: values.terms,
  subject: values.subject.trim(),
  columnConfig: values.columnConfig,
});

export const saveQuotationDraft = (enquiryId: string, values: QuotationDraftValues) =>
  sendRequest(quotationTermsDraftSaveRequest, draftBody(enquiryId, values));

/** The preview PDF and the mail subject the service proposes with it; rejects when the service refuses. */
export async function generateQuotationPreview(enquiryId: string, values: QuotationDraftValues): Promise<{ pdf: Blob; mailSubject?: string }> {
  const result = await fetchFile(quotationPreviewGenerateRequest, draftBody(enquiryId, values));
  if (!result.ok) throw new Error(result.message);
  const header = result.headers["x-email-subject"];
  return { pdf: result.file, mailSubject: header === undefined ? undefined : decodeSubjectHeader(header) };
}

/** A refusal without a message reads "Send failed."; a request that got no reply, "Failed to send quotation.". */
export const approveAndSendQuotation = (request: QuotationApproveAndSendRequest) =>
  sendRequest(quotationQueueApproveAndSendRequest, request, { fallback: "Send failed.", transportFallback: "Failed to send quotation." });

/** Queues the quotation with the subject, terms and columns chosen, which the service keeps for the approver. */
export const queueQuotation = (enquiryId: string, values: QuotationDraftValues) =>
  sendRequest(quotationEnqueueRequest, draftBody(enquiryId, values) satisfies QuotationQueueRequest, {
    fallback: "Failed to queue.",
    transportFallback: "Failed to queue quotation.",
  });
