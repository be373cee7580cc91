import { apiClient } from "@/core/service/apiClient";
import { failureText, postAnalyticsRequest } from "@/features/sales";

/** What the won, lost and single-code panels post: the line's customer, contact, head and (unless cleared) code. */
export type AnalyticsQuery = {
  customerId: string;
  contactPersonId: string | null;
  productHeadId: string;
  productCodeId?: string;
};

export type AnalyticsKind = "cost" | "price-received" | "won-customer" | "won-others" | "lost-customer" | "lost-others" | "trends";
export type HeadAnalyticsKind = "head-codes-purchase" | "head-codes-quotation";

/** Posts one analytics request; a refused reply fails with its message or "Request failed". */
export function postAnalytics<T>(kind: AnalyticsKind | HeadAnalyticsKind, body: unknown, signal?: AbortSignal): Promise<T> {
  return postAnalyticsRequest<T>(apiClient, `/api/v1/product-analytics/${kind}`, body, signal);
}

export { failureText };
