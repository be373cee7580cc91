import type { SendingAccount } from "@vornhal/model/mail/mailPolicy";
import type { PurchaseOrderApproveAndSendRequest, QuotationColumns } from "@vornhal/model/records";
import {
  emailResolveRequest,
  purchaseOrderApproveAndSendRequest,
  purchaseOrderPreviewRequest,
  purchaseOrderRecipientInfoRequest,
  purchaseOrderTermsDraftSaveRequest,
  type PoRecipientInfo,
} from "@vornhal/model/requests";
import { fetchFile, sendRequest, ServiceError } from "@/core/service";

export type { PoRecipientInfo, PoRecipientMode } from "@vornhal/model/requests";

/** The subject, terms and columns saved as the order's draft and printed on its PDF. */
export type PoSendTexts = { subject: string; terms: string; columnConfig: QuotationColumns };

/** The sending accounts without those known to be broken. */
const usableAccounts = (accounts: readonly SendingAccount[]) => accounts.filter((account) => account.isValid !== false);

const LOAD_FAILED = "Failed to load send config";

/** The sending accounts and the order's send options, read together; a failure of either fails both. */
export async function loadPoSendOptions(
  purchaseOrderId: string,
): Promise<{ ok: true; accounts: SendingAccount[]; info: PoRecipientInfo } | { ok: false; message: string }> {
  const [accounts, info] = await Promise.all([
    sendRequest(emailResolveRequest, { useCase: "purchaseOrderSend" }, { fallback: LOAD_FAILED }),
    sendRequest(purchaseOrderRecipientInfoRequest, { purchaseOrderId }, { fallback: LOAD_FAILED }),
  ]);
  if (!accounts.ok) return { ok: false, message: accounts.message || LOAD_FAILED };
  if (!info.ok) return { ok: false, message: info.message || LOAD_FAILED };
  return { ok: true, accounts: usableAccounts(accounts.data), info: info.data };
}

const textsBody = (purchaseOrderId: string, values: PoSendTexts) => ({
  purchaseOrderId,
  terms: values.terms,
  subject: values.subject.trim(),
  columnConfig: values.columnConfig,
});

export const savePoSendDraft = (purchaseOrderId: string, values: PoSendTexts) =>
  sendRequest(purchaseOrderTermsDraftSaveRequest, textsBody(purchaseOrderId, values));

/** The PDF the order would go out as; throws when the service makes none. */
export async function generatePoPreview(purchaseOrderId: string, values: PoSendTexts): Promise<Blob> {
  const result = await fetchFile(purchaseOrderPreviewRequest, textsBody(purchaseOrderId, values));
  if (!result.ok) throw new ServiceError(result);
  return result.file;
}

export const approveAndSendPurchaseOrder = (request: PurchaseOrderApproveAndSendRequest) =>
  sendRequest(purchaseOrderApproveAndSendRequest, request, { fallback: "Send failed" });
