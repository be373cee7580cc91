import { netUnitPrice } from "@vornhal/model/records/enquiryAmounts";
import type { ViewedCharge } from "@/features/sales/AdditionalChargesViewTable";
import type { SalesOrderLine } from "./salesOrderTypes";

/** The order's goods value, split into delivered and pending, each without and with tax. */
export type OrderValue = {
  valueExclTax: number;
  valueInclTax: number;
  deliveredExclTax: number;
  deliveredInclTax: number;
  pendingExclTax: number;
  pendingInclTax: number;
  deliveredTax: number;
  pendingTax: number;
};

/** A finite number not below 0; anything else counts as 0. */
const atLeastZero = (value: number | null | undefined) => (typeof value === "number" && Number.isFinite(value) ? Math.max(value, 0) : 0);

/**
 * Sums the lines' value at their rate after discount. Negative quantities, prices and tax
 * rates count as 0, and a line counts as delivered at most up to its ordered quantity.
 */
export function orderValue(lines: readonly Partial<SalesOrderLine>[]): OrderValue {
  let valueExclTax = 0;
  let valueInclTax = 0;
  let deliveredExclTax = 0;
  let deliveredInclTax = 0;
  for (const line of lines) {
    const quantity = atLeastZero(line.quantity);
    const price = atLeastZero(netUnitPrice(line));
    const rate = 1 + atLeastZero(line.taxRateInPercentage) / 100;
    const delivered = Math.min(atLeastZero(line.deliveredQty), quantity);
    valueExclTax += price * quantity;
    valueInclTax += price * quantity * rate;
    deliveredExclTax += price * delivered;
    deliveredInclTax += price * delivered * rate;
  }
  const pendingExclTax = Math.max(valueExclTax - deliveredExclTax, 0);
  const pendingInclTax = Math.max(valueInclTax - deliveredInclTax, 0);
  return {
    valueExclTax,
    valueInclTax,
    deliveredExclTax,
    deliveredInclTax,
    pendingExclTax,
    pendingInclTax,
    deliveredTax: Math.max(deliveredInclTax - deliveredExclTax, 0),
    pendingTax: Math.max(pendingInclTax - pendingExclTax, 0),
  };
}

/** The charges with their tax; a negative amount or rate counts as 0. */
export const chargesInclTax = (charges: readonly ViewedCharge[]) =>
  charges.reduce((sum, charge) => sum + atLeastZero(charge.amount) * (1 + atLeastZero(charge.taxRateInPercentage) / 100), 0);
