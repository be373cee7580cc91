import {
  attachmentRequirementsRequest,
  deliveryGenerateRequest,
  deliveryGenerateReturnRequest,
  deliveryMakeOptionsRequest,
  deliveryStockByLocationRequest,
  orderProductDetailsRequest,
  type OrderProductDetails,
} from "@vornhal/model/requests";
import { sendRequest, sendRequestForm } from "@/core/service";
import type { StockTree } from "@/shared/locations";
import type { EntryLine, EntryMode, Named } from "./entryRules";

export type ProductDetails = OrderProductDetails;

/** Where the line's product lies (of one make when given); a failure answers an empty tree. */
export async function fetchLineStock(orderProductId: string, makeId?: string): Promise<StockTree> {
  const result = await sendRequest(deliveryStockByLocationRequest, makeId ? { orderProductId, makeId } : { orderProductId });
  return result.ok ? result.data : [];
}

/** The makes offered for the line: the order's when it names any, else its head's; a failure offers none. */
export async function fetchOfferedMakes(orderProductId: string): Promise<Named[]> {
  const result = await sendRequest(deliveryMakeOptionsRequest, { orderProductId });
  if (!result.ok) return [];
  const { orderMakes, headMakes } = result.data;
  return orderMakes.length > 0 ? orderMakes : headMakes;
}

export const fetchProductDetails = (orderProductId: string) =>
  sendRequest(orderProductDetailsRequest, { orderProductId }, { fallback: "Failed to load product details" });

/** Whether the firm requires a file with each delivery receipt; a failure reads as not required. */
export async function fetchAttachmentRequired(): Promise<boolean> {
  const result = await sendRequest(attachmentRequirementsRequest, {});
  return result.ok && result.data.deliveryReceiptAttachmentRequired;
}

export type EntrySubmission = {
  mode: EntryMode;
  orderId: string;
  deliveryDate: number;
  products: EntryLine[];
  transportName: string;
  invoiceNumber: string;
  files: readonly File[];
};

const FAILED = "Failed to submit";

/** Posts the entry: JSON without files, a multipart form with them; returns carry no transport or invoice. */
export function submitEntry(entry: EntrySubmission) {
  const request = entry.mode === "delivery" ? deliveryGenerateRequest : deliveryGenerateReturnRequest;
  const delivery: Record<string, string> =
    entry.mode === "delivery" ? { transportName: entry.transportName.trim(), invoiceNumber: entry.invoiceNumber.trim() } : {};
  if (entry.files.length === 0) {
    return sendRequest(
      request,
      { orderId: entry.orderId, deliveryDate: entry.deliveryDate, products: entry.products, ...delivery },
      { fallback: FAILED },
    );
  }
  return sendRequestForm(
    request,
    { orderId: entry.orderId, products: JSON.stringify(entry.products), deliveryDate: String(entry.deliveryDate), ...delivery },
    { files: entry.files, fallback: FAILED, transportFallback: FAILED },
  );
}
