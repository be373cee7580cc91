import type { SendingAccount } from "@vornhal/model/mail/mailPolicy";
import { purchaseOrderColumnsOf, sameColumns, type PurchaseOrderApproveAndSendRequest } from "@vornhal/model/records";
import type { PerSendRecipients } from "@/shared/mail";
import { termsAsHtml } from "@/features/parties";
import type { PoRecipientInfo, PoSendTexts } from "./sendPurchaseOrderRequests";

/** Who a hybrid firm's sender sends to. */
export type PoRecipientType = "supplierCp" | "fixed";

/** The subject, terms and columns the dialog opens with; they are also the saved ones. */
export const openingTexts = (info: PoRecipientInfo): PoSendTexts => ({
  subject: info.defaultSubject,
  terms: termsAsHtml(info.defaultTerms),
  columnConfig: purchaseOrderColumnsOf(info),
});

/** Whether subject (trimmed), terms or columns differ from the saved ones. */
export const textsChanged = (current: PoSendTexts, saved: PoSendTexts): boolean =>
  current.subject.trim() !== saved.subject.trim() || current.terms !== saved.terms || !sameColumns(current.columnConfig, saved.columnConfig);

/** The approve-and-send request: empty texts and lists left out, the recipient type only where the firm lets the sender choose. */
export function approveAndSendRequest(
  purchaseOrderId: string,
  emailAccountId: string,
  values: PoSendTexts,
  perSend: PerSendRecipients,
  mode: PoRecipientInfo["mode"],
  recipientType: PoRecipientType,
): PurchaseOrderApproveAndSendRequest {
  const subject = values.subject.trim();
  const cc = perSend.cc.map((entry) => entry.email);
  const bcc = perSend.bcc.map((entry) => entry.email);
  return {
    purchaseOrderId,
    emailAccountId,
    ...(subject ? { overrideSubject: subject } : {}),
    ...(values.terms ? { overrideTerms: values.terms } : {}),
    ...(cc.length ? { overrideCc: cc } : {}),
    ...(bcc.length ? { overrideBcc: bcc } : {}),
    ...(mode === "hybrid" ? { preferredRecipientType: recipientType } : {}),
  };
}

/** The first account is chosen at once. */
export const firstAccountId = (accounts: readonly SendingAccount[]): string => accounts[0]?._id ?? "";
