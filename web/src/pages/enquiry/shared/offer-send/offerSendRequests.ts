import type { QuotationApproveAndSendRequest, QuotationColumns, QuotationQueueRequest } from "@vornhal/model/records";
import type { SendingAccount } from "@vornhal/model/mail/mailPolicy";
import type { AxiosResponse } from "axios";
import { apiClient, callService, readServiceBody, readServiceError, type ServiceResult } from "@/core/service";
import { decodeSubjectHeader } from "./subjectHeader";

/** The firm's quotation recipients and mail subject template. */
export type RecipientInfo = {
  mode: "customer" | "fixed" | "hybrid";
  fixedEmail: string;
  ccList: string[];
  bccList: string[];
  emailSubjectFixedText: string;
};

/** What the dialog saves as the enquiry's quotation draft and sends for the preview. */
export type QuotationDraftValues = { subject: string; terms: string; columnConfig: QuotationColumns };

const texts = (value: unknown) => (Array.isArray(value) ? value.filter((entry): entry is string => typeof entry === "string") : []);
const text = (value: unknown) => (typeof value === "string" ? value : "");

/** The firm's recipient settings; none when they cannot be read (the dialog keeps its defaults). */
export async function fetchRecipientInfo(): Promise<RecipientInfo | undefined> {
  const result = await callService<Record<string, unknown> | null>(apiClient.post("/api/v1/records/quotation-personalisation/recipient-info", {}));
  if (!result.ok || !result.data) return undefined;
  const { mode } = result.data;
  return {
    mode: mode === "fixed" || mode === "hybrid" ? mode : "customer",
    fixedEmail: text(result.data.fixedEmail),
    ccList: texts(result.data.ccList),
    bccList: texts(result.data.bccList),
    emailSubjectFixedText: text(result.data.emailSubjectFixedText),
  };
}

/** The user's saved column defaults, or none. */
export async function fetchColumnDefaults(): Promise<Record<string, unknown> | undefined> {
  const result = await callService<{ quotationColumnDefaults?: unknown } | null>(apiClient.post("/api/v1/users/personal-settings/quotation-columns/get", {}));
  const stored = result.ok ? result.data?.quotationColumnDefaults : undefined;
  return stored !== null && typeof stored === "object" ? (stored as Record<string, unknown>) : undefined;
}

/** The valid accounts the firm's policy lets this user send quotations from. */
export async function fetchSendingAccounts() {
  const result = await callService<SendingAccount[]>(apiClient.post("/api/v1/email/resolve", { useCase: "quotationSend" }), "Failed to load email accounts.");
  if (!result.ok) return result;
  return { ...result, data: (Array.isArray(result.data) ? result.data : []).filter((account) => account?.isValid === true) };
}

const draftBody = (enquiryId: string, values: QuotationDraftValues) => ({
  _id: enquiryId,
  terms: values.terms,
  subject: values.subject.trim(),
  columnConfig: values.columnConfig,
});

export const saveQuotationDraft = (enquiryId: string, values: QuotationDraftValues) =>
  callService<unknown>(apiClient.post("/api/v1/records/enquiry/save-quotation-terms-draft", draftBody(enquiryId, values)));

/** The preview PDF and the mail subject the service proposes with it. */
export async function generateQuotationPreview(enquiryId: string, values: QuotationDraftValues): Promise<{ pdf: Blob; mailSubject?: string }> {
  const response = await apiClient.post("/api/v1/records/enquiry/generate-quotation-preview", draftBody(enquiryId, values), { responseType: "blob" });
  const header = response.headers?.["x-email-subject"];
  return { pdf: response.data as Blob, mailSubject: typeof header === "string" ? decodeSubjectHeader(header) : undefined };
}

/** A reply's failure reads `refusedText` when the service gave no message; a request that got no reply reads `unreachedText`. */
async function callWithFallbacks(request: Promise<AxiosResponse<unknown>>, refusedText: string, unreachedText: string): Promise<ServiceResult<unknown>> {
  try {
    return readServiceBody((await request).data, refusedText);
  } catch (error) {
    return readServiceError(error, unreachedText);
  }
}

export const approveAndSendQuotation = (request: QuotationApproveAndSendRequest) =>
  callWithFallbacks(apiClient.post("/api/v1/records/quotation-queue/approve-and-send", request), "Send failed.", "Failed to send quotation.");

/** Queues the quotation with the subject, terms and columns chosen, which the service keeps for the approver. */
export const queueQuotation = (enquiryId: string, values: QuotationDraftValues) =>
  callWithFallbacks(apiClient.post("/api/v1/records/enquiry/queue", draftBody(enquiryId, values) satisfies QuotationQueueRequest), "Failed to queue.", "Failed to queue quotation.");
