import { stockByProductCodeRequest } from "@vornhal/model/requests";
import { sendRequest } from "@/core/service";
import type { StockTree } from "./stockTree";

/** Where a product code is held, godown by godown; an empty tree when the request fails. */
export async function fetchStockByProductCode(productCodeId: string): Promise<StockTree> {
  const result = await sendRequest(stockByProductCodeRequest, { productCodeId });
  return result.ok ? result.data.locations : [];
}
