import { apiClient, callService } from "@/core/service";
import type { StockTree } from "./stockTree";

/** Where a product code is held, godown by godown; an empty tree when the reply lacks it or the request fails. */
export async function fetchStockByProductCode(productCodeId: string): Promise<StockTree> {
  try {
    const result = await callService<{ locations?: StockTree }>(apiClient.post("/api/v1/inventory/view/stock-by-product-code", { productCodeId }));
    return result.ok && Array.isArray(result.data?.locations) ? result.data.locations : [];
  } catch {
    return [];
  }
}
