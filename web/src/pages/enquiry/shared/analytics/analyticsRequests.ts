import { productAnalyticsRequests, type ProductAnalyticsKind, type RequestBody, type RequestReply } from "@vornhal/model/requests";
import { failureText, requestAnalytics } from "@/features/sales";

/** What the won, lost and single-code panels post: the line's customer, contact, head and (unless cleared) code. */
export type { AnalyticsQuery } from "@vornhal/model/requests";

export type HeadAnalyticsKind = "head-codes-purchase" | "head-codes-quotation";
export type AnalyticsKind = Exclude<ProductAnalyticsKind, HeadAnalyticsKind>;

type AnalyticsRequest<K extends ProductAnalyticsKind> = (typeof productAnalyticsRequests)[K];
export type AnalyticsReply<K extends ProductAnalyticsKind> = RequestReply<AnalyticsRequest<K>>;
export type AnalyticsBody<K extends ProductAnalyticsKind> = RequestBody<AnalyticsRequest<K>>;

/** Posts one analytics request; a refused reply fails with its message or "Request failed". */
export function postAnalytics<K extends ProductAnalyticsKind>(kind: K, body: AnalyticsBody<K>, signal?: AbortSignal): Promise<AnalyticsReply<K>> {
  return requestAnalytics(productAnalyticsRequests[kind] as AnalyticsRequest<K>, body, signal);
}

export { failureText };
