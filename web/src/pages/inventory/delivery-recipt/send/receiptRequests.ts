import {
  receiptEnqueueRequest,
  receiptIgnoreRequest,
  receiptRecipientInfoRequest,
  type ListedFile,
  type ReceiptProduct,
  type ReceiptRow,
} from "@vornhal/model/requests";
import { sendRequest } from "@/core/service";

/** A stored file listed on a receipt. */
export type ReceiptFile = ListedFile;

/** One line of a receipt, and one approved delivery awaiting its receipt. */
export type { ReceiptProduct, ReceiptRow };

/** The firm's receipt recipient mode ("customer", "fixed" or "hybrid"). */
export const fetchRecipientInfo = () => sendRequest(receiptRecipientInfoRequest, {}, { fallback: "Failed to send receipt" });

export const enqueueReceipt = (deliveryId: string, emailAccountId: string, preferredRecipientType: "fixed" | "customer") =>
  sendRequest(receiptEnqueueRequest, { deliveryId, emailAccountId, preferredRecipientType }, { fallback: "Failed to send receipt" });

export const ignoreReceipt = (deliveryId: string) => sendRequest(receiptIgnoreRequest, { deliveryId }, { fallback: "Failed to ignore receipt" });
