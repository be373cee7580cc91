import { apiClient, callService } from "@/core/service";

/** What the product card of a document line shows. */
export type LineProduct = {
  productHead: string;
  productHeadId: string;
  productDescription: string;
  customDescription: string;
  HSNCode: string;
  make: string[];
};

const text = (value: unknown) => (typeof value === "string" ? value : typeof value === "number" ? String(value) : "");

/** The product of a line by the line's id, or undefined when it cannot be read. */
export async function fetchLineProduct(productId: string): Promise<LineProduct | undefined> {
  const result = await callService<Record<string, unknown>>(apiClient.post("/api/v1/records/enquiry/get-product-by-id", { productId }));
  if (!result.ok || !result.data || typeof result.data !== "object") return undefined;
  const data = result.data;
  return {
    productHead: text(data.productHead),
    productHeadId: text(data.productHeadId),
    productDescription: text(data.productDescription),
    customDescription: text(data.customDescription),
    HSNCode: text(data.HSNCode),
    make: Array.isArray(data.make) ? data.make.map(text).filter(Boolean) : [],
  };
}
