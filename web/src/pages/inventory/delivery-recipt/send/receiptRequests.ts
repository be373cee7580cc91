import { apiClient, callService } from "@/core/service";

/** A stored file listed on a receipt. */
export type ReceiptFile = { _id: string; filename?: string | null; size?: number | null; mimeType?: string | null };

/** One line of a receipt: this delivery's quantity against the order's. */
export type ReceiptProduct = {
  productId?: string;
  externalDisplayHead?: string | null;
  productCodeName?: string | null;
  thisReceiptQty?: number | null;
  cumulativeDeliveredQty?: number | null;
  totalQty?: number | null;
  pendingQty?: number | null;
  unit?: string | null;
  hsn?: string | number | null;
  description?: string | null;
};

/** One approved delivery awaiting its receipt, as `inventory/delivery/send-receipt/list` lists it. */
export type ReceiptRow = {
  _id: string;
  orderId?: string | null;
  customerName?: string | null;
  contactPerson?: { name?: string | null } | null;
  poNumber?: string | null;
  poDate?: string | number | null;
  deliveryDate?: string | number | null;
  createdAt?: string | number | null;
  deliveredBy?: { name?: string | null } | null;
  approvedBy?: { name?: string | null } | null;
  attachments?: ReceiptFile[] | null;
  poDocuments?: ReceiptFile[] | null;
  hasPoArrived?: boolean | null;
  products?: ReceiptProduct[] | null;
};

export const RECEIPT_LIST_PATH = "/api/v1/inventory/delivery/send-receipt/list";
const RECEIPT = "/api/v1/inventory/delivery/send-receipt";

/** The firm's receipt recipient mode ("customer", "fixed" or "hybrid"). */
export const fetchRecipientInfo = () => callService<{ mode?: string } | null>(apiClient.post(`${RECEIPT}/recipient-info`, {}), "Failed to send receipt");

export const enqueueReceipt = (deliveryId: string, emailAccountId: string, preferredRecipientType: "fixed" | "customer") =>
  callService(apiClient.post(`${RECEIPT}/enqueue`, { deliveryId, emailAccountId, preferredRecipientType }), "Failed to send receipt");

export const ignoreReceipt = (deliveryId: string) => callService(apiClient.post(`${RECEIPT}/ignore`, { deliveryId }), "Failed to ignore receipt");
