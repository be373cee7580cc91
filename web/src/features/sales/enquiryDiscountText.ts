import { effectiveDiscountPercentage, hasDiscount, type AmountLine } from "@vornhal/model/records/enquiryAmounts";

const atMostTwoDecimals = new Intl.NumberFormat("en-IN", { maximumFractionDigits: 2 });

/** The hint beside an enquiry's discount: "<p>% effective", or "No discount" when there is none to show. */
export function discountHint(lines: readonly AmountLine[] | null | undefined): string {
  return hasDiscount(lines) ? `${atMostTwoDecimals.format(effectiveDiscountPercentage(lines))}% effective` : "No discount";
}
