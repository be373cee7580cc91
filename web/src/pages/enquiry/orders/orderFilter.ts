/** The advanced filter of the orders list; day bounds are the text of a day's UTC midnight. */
export type OrderAdvancedFilter = {
  customerId?: string;
  cpId?: string;
  productHeadId?: string;
  productCodeId?: string;
  startPoDate?: string;
  endPoDate?: string;
  startEnquiryDate?: string;
  endEnquiryDate?: string;
  startConversionDate?: string;
  endConversionDate?: string;
};

export type DeliveryStatus = "" | "delivered" | "pending";

export type OrderQuickFilter = { customerId?: string; cpId?: string; poNumber: string; status: DeliveryStatus };

export type OrderFilterBody = OrderAdvancedFilter & { poNumber?: string; isDelivered?: boolean };

const set = (value: string | undefined): value is string => value !== undefined && value !== "";

/** What the service is sent: the quick customer and contact person win, a code goes instead of its head. */
export function orderFilterBody(quick: OrderQuickFilter, advanced: OrderAdvancedFilter): OrderFilterBody {
  const body: OrderFilterBody = {};
  const customerId = set(quick.customerId) ? quick.customerId : advanced.customerId;
  const cpId = set(quick.cpId) ? quick.cpId : advanced.cpId;
  if (set(customerId)) body.customerId = customerId;
  if (set(cpId)) body.cpId = cpId;
  if (quick.poNumber.trim() !== "") body.poNumber = quick.poNumber.trim();
  if (quick.status === "delivered") body.isDelivered = true;
  if (quick.status === "pending") body.isDelivered = false;
  if (set(advanced.productCodeId)) body.productCodeId = advanced.productCodeId;
  else if (set(advanced.productHeadId)) body.productHeadId = advanced.productHeadId;
  const bounds = ["startPoDate", "endPoDate", "startEnquiryDate", "endEnquiryDate", "startConversionDate", "endConversionDate"] as const;
  for (const key of bounds) if (set(advanced[key])) body[key] = advanced[key];
  return body;
}

/** Criteria the menu's badge counts: head, code and each of the three date ranges. */
export function menuFilterCount(filter: OrderAdvancedFilter): number {
  return [
    set(filter.productHeadId),
    set(filter.productCodeId),
    set(filter.startPoDate) || set(filter.endPoDate),
    set(filter.startEnquiryDate) || set(filter.endEnquiryDate),
    set(filter.startConversionDate) || set(filter.endConversionDate),
  ].filter(Boolean).length;
}

/** The advanced modal's own count adds the customer and the contact person. */
export const modalFilterCount = (filter: OrderAdvancedFilter) =>
  menuFilterCount(filter) + [set(filter.customerId), set(filter.cpId)].filter(Boolean).length;
