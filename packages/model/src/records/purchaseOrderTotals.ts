import { amountOf, sumAdditionalCharges, sumInclTax, sumNet, type AmountCharge, type AmountLine } from "./enquiryAmounts";

export type PurchaseOrderTotals = { subtotal: number; total: number };

/**
 * The totals of a purchase order. Subtotal (excl. tax): every line after its discount plus
 * every charge's amount. Total (incl. tax): each line and each charge with its own tax.
 * Anything missing or unreadable counts as 0.
 */
export function purchaseOrderViewTotals(
  lines: readonly AmountLine[] | null | undefined,
  charges: readonly AmountCharge[] | null | undefined,
): PurchaseOrderTotals {
  const chargeAmounts = (charges ?? []).reduce((sum, charge) => sum + amountOf(charge.amount), 0);
  return { subtotal: sumNet(lines) + chargeAmounts, total: sumInclTax(lines) + sumAdditionalCharges(charges) };
}
