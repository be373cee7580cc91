import type { LinkedPurchaseOrder } from "@vornhal/model/requests";
import type { ChipColor } from "@/shared/kit/StatusChip";

export type { LinkedPurchaseOrder } from "@vornhal/model/requests";

const statusColors: Readonly<Record<string, ChipColor>> = {
  draft: "default",
  sent: "accent",
  partiallyArrived: "warning",
  arrived: "success",
  cancelled: "danger",
};

export const purchaseOrderStatusColor = (status: string | undefined): ChipColor => statusColors[status ?? ""] ?? "default";

/** The order's number, or "Draft" while it has none. */
export const purchaseOrderNumberText = (order: LinkedPurchaseOrder) => order.poNumber || "Draft";

/** How many of the order's lines come from the enquiry, with " of <all>" when that is not all of them. */
export function enquiryShareText(order: LinkedPurchaseOrder): string {
  const all = order.productCount ?? 0;
  const fromEnquiry = order.enquiryProductCount ?? all;
  return fromEnquiry === all ? String(fromEnquiry) : `${fromEnquiry} of ${all}`;
}
