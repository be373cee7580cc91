import { apiClient } from "@/core/service/apiClient";
import { readServiceBody } from "@/core/service/serviceReply";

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
export async function postAnalytics<T>(kind: AnalyticsKind | HeadAnalyticsKind, body: unknown, signal?: AbortSignal): Promise<T> {
  const response = await apiClient.post(`/api/v1/product-analytics/${kind}`, body, { signal });
  const result = readServiceBody<T>(response.data, "Request failed");
  if (!result.ok) throw new Error(result.message || "Request failed");
  return result.data;
}

/** What a panel shows for a failure: the reply's message, else the error's, else "Failed to load". */
export function failureText(error: unknown): string {
  const reply = (error as { response?: { data?: { message?: unknown } } } | null)?.response?.data?.message;
  if (typeof reply === "string" && reply) return reply;
  if (error instanceof Error && error.message) return error.message;
  return "Failed to load";
}
