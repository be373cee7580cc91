import type { SendingAccount } from "@vornhal/model/mail/mailPolicy";
import type { PurchaseOrderApproveAndSendRequest, QuotationColumns } from "@vornhal/model/records";
import { apiClient, callService, type ServiceResult } from "@/core/service";

/** Who the mail goes to by the firm's setting; any mode but "fixed" and "hybrid" means the order's contact person. */
export type PoRecipientMode = "supplierCp" | "fixed" | "hybrid";

/** What the send dialog starts from, as `recipient-info` answers it. */
export type PoRecipientInfo = {
  mode: PoRecipientMode;
  fixedEmail: string;
  defaultSubject: string;
  defaultTerms: string;
  ccList: string[];
  bccList: string[];
  columnConfig: unknown;
  userColumnDefaults: unknown;
  firmDefaultColumnConfig: unknown;
  hasAnyDiscount: boolean;
};

/** The subject, terms and columns saved as the order's draft and printed on its PDF. */
export type PoSendTexts = { subject: string; terms: string; columnConfig: QuotationColumns };

type Fields = Record<string, unknown>;
const text = (value: unknown) => (typeof value === "string" ? value : "");
const texts = (value: unknown) => (Array.isArray(value) ? value.filter((entry): entry is string => typeof entry === "string" && entry.trim() !== "") : []);

export function readRecipientInfo(data: Fields | null | undefined): PoRecipientInfo {
  const fields = data ?? {};
  return {
    mode: fields.mode === "fixed" || fields.mode === "hybrid" ? fields.mode : "supplierCp",
    fixedEmail: text(fields.fixedEmail),
    defaultSubject: text(fields.defaultSubject),
    defaultTerms: text(fields.defaultTerms),
    ccList: texts(fields.ccList),
    bccList: texts(fields.bccList),
    columnConfig: fields.columnConfig,
    userColumnDefaults: fields.userColumnDefaults,
    firmDefaultColumnConfig: fields.firmDefaultColumnConfig,
    hasAnyDiscount: fields.hasAnyDiscount === true,
  };
}

/** The accounts of an `email/resolve` reply (in `data` or `accounts`), without those known to be broken. */
function accountsOf(reply: ServiceResult<unknown>): SendingAccount[] {
  const listed = reply.ok ? (Array.isArray(reply.data) ? reply.data : (reply.body as { accounts?: unknown } | undefined)?.accounts) : undefined;
  return (Array.isArray(listed) ? (listed as SendingAccount[]) : []).filter((account) => account && typeof account._id === "string" && account.isValid !== false);
}

const LOAD_FAILED = "Failed to load send config";

/** The sending accounts and the order's send options, read together; a failure of either fails both. */
export async function loadPoSendOptions(purchaseOrderId: string): Promise<{ ok: true; accounts: SendingAccount[]; info: PoRecipientInfo } | { ok: false; message: string }> {
  const [accounts, info] = await Promise.all([
    callService<unknown>(apiClient.post("/api/v1/email/resolve", { useCase: "purchaseOrderSend" }), LOAD_FAILED),
    callService<Fields | null>(apiClient.post("/api/v1/records/purchase-order-personalisation/recipient-info", { purchaseOrderId }), LOAD_FAILED),
  ]);
  if (!accounts.ok) return { ok: false, message: accounts.message || LOAD_FAILED };
  if (!info.ok) return { ok: false, message: info.message || LOAD_FAILED };
  return { ok: true, accounts: accountsOf(accounts), info: readRecipientInfo(info.data) };
}

const textsBody = (purchaseOrderId: string, values: PoSendTexts) => ({ purchaseOrderId, terms: values.terms, subject: values.subject.trim(), columnConfig: values.columnConfig });

export const savePoSendDraft = (purchaseOrderId: string, values: PoSendTexts) =>
  callService<unknown>(apiClient.post("/api/v1/procurement/purchase-order/save-terms-draft", textsBody(purchaseOrderId, values)));

/** The PDF the order would go out as; throws when the service makes none. */
export async function generatePoPreview(purchaseOrderId: string, values: PoSendTexts): Promise<Blob> {
  const response = await apiClient.post("/api/v1/procurement/purchase-order/generate-preview", textsBody(purchaseOrderId, values), { responseType: "blob" });
  return response.data as Blob;
}

export const approveAndSendPurchaseOrder = (request: PurchaseOrderApproveAndSendRequest) =>
  callService<unknown>(apiClient.post("/api/v1/procurement/purchase-order-queue/approve-and-send", request), "Send failed");
