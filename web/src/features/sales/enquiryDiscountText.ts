import { effectiveDiscountPercentage, hasDiscount, type AmountLine } from "@vornhal/model/records/enquiryAmounts";
import { formatNumber } from "@/shared/format";

/** The hint beside an enquiry's discount: "<p>% effective", or "No discount" when there is none to show. */
export function discountHint(lines: readonly AmountLine[] | null | undefined): string {
  return hasDiscount(lines) ? `${formatNumber(effectiveDiscountPercentage(lines))}% effective` : "No discount";
}
