import { versionedApiClient } from "@/core/service/apiClient";
import { postAnalyticsRequest } from "@/features/sales/analyticsRequest";
import type { StockAnalyticsTab } from "./stockAnalyticsTypes";

export const STOCK_ANALYTICS_PATH = "/api/v1/procurement/product-stock-analytics";

/** One tab of a product code's stock analytics; cancelled through `signal`. */
export const fetchStockAnalytics = <T>(productCodeId: string, tab: StockAnalyticsTab, signal: AbortSignal): Promise<T> =>
  postAnalyticsRequest<T>(versionedApiClient, STOCK_ANALYTICS_PATH, { productCodeId, tab }, signal);
