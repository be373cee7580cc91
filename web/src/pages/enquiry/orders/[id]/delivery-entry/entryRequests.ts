import { attachmentRequirementsRequest } from "@vornhal/model/requests";
import { apiClient, callService, sendRequest, sendServiceForm, type ServiceResult } from "@/core/service";
import type { StockTree } from "@/shared/locations";
import type { EntryLine, EntryMode, Named } from "./entryRules";

export type ProductDetails = { productHead?: string | null; productDescription?: string | null; HSNCode?: string | number | null; make?: string[] | null };

/** Where the line's product lies (of one make when given); a failure answers an empty tree. */
export async function fetchLineStock(orderProductId: string, makeId?: string): Promise<StockTree> {
  const result = await callService<StockTree>(apiClient.post("/api/v1/inventory/delivery/stock-by-location", makeId ? { orderProductId, makeId } : { orderProductId }));
  return result.ok && Array.isArray(result.data) ? result.data : [];
}

/** The makes offered for the line: the order's when it names any, else its head's; a failure offers none. */
export async function fetchOfferedMakes(orderProductId: string): Promise<Named[]> {
  const result = await callService<{ orderMakes?: Named[]; headMakes?: Named[] }>(apiClient.post("/api/v1/inventory/delivery/make-options", { orderProductId }));
  if (!result.ok) return [];
  const orderMakes = result.data?.orderMakes ?? [];
  return orderMakes.length > 0 ? orderMakes : (result.data?.headMakes ?? []);
}

export const fetchProductDetails = (orderProductId: string) =>
  callService<ProductDetails>(apiClient.post("/api/v1/orders/product-details", { orderProductId }), "Failed to load product details");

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
export function submitEntry(entry: EntrySubmission): Promise<ServiceResult<unknown>> {
  const path = `/api/v1/inventory/delivery/${entry.mode === "delivery" ? "generate" : "generate-return"}`;
  const delivery: Record<string, string> =
    entry.mode === "delivery" ? { transportName: entry.transportName.trim(), invoiceNumber: entry.invoiceNumber.trim() } : {};
  if (entry.files.length === 0) {
    return callService(apiClient.post(path, { orderId: entry.orderId, deliveryDate: entry.deliveryDate, products: entry.products, ...delivery }), FAILED);
  }
  return sendServiceForm(path, {
    fields: { orderId: entry.orderId, products: JSON.stringify(entry.products), deliveryDate: String(entry.deliveryDate), ...delivery },
    files: entry.files,
    refusalText: FAILED,
    transportText: FAILED,
  });
}
