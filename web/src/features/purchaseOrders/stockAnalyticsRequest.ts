import { productStockAnalyticsRequest } from "@vornhal/model/requests";
import { requireRequest } from "@/core/service";
import type { StockAnalyticsTab } from "./stockAnalyticsTypes";

/** One tab of a product code's stock analytics; a refusal throws with its message or "Request failed"; cancelled through `signal`. */
export const fetchStockAnalytics = (productCodeId: string, tab: StockAnalyticsTab, signal: AbortSignal) =>
  requireRequest(productStockAnalyticsRequest, { productCodeId, tab }, { fallback: "Request failed", signal });
