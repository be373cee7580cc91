import { amountOf } from "@vornhal/model/records/enquiryAmounts";
import type { QuotationColumns } from "@vornhal/model/records/quotationColumns";
import { htmlToPlainText } from "./html-to-plain-text.ts";

/** One priced line of a document's product table. */
export interface QuotationRow {
  readonly srNo: number;
  readonly product: string;
  readonly description: string;
  readonly quantity: number;
  readonly unit: string;
  readonly unitPrice: number;
  readonly discount: number;
  readonly rate: number;
  readonly amount: number;
  readonly taxRate: number;
  readonly taxAmount: number;
  readonly total: number;
}

/** One priced line: its figures after the discount and, where the tax columns show, the tax. */
export function pricedRow(
  line: Record<string, unknown>,
  index: number,
  columns: QuotationColumns,
  names: { product: string; unit: string },
): QuotationRow {
  const quantity = amountOf(line.quantity);
  const unitPrice = amountOf(line.pricePerUnit);
  const discount = amountOf(line.discountInPercentage);
  const rate = unitPrice * (1 - discount / 100);
  const amount = quantity * rate;
  const taxRate = amountOf(line.taxRateInPercentage);
  const taxAmount = (amount * taxRate) / 100;
  return {
    srNo: index + 1,
    product: names.product,
    description: htmlToPlainText(typeof line.description === "string" ? line.description : ""),
    quantity,
    unit: names.unit,
    unitPrice,
    discount,
    rate,
    amount,
    taxRate,
    taxAmount,
    // The total carries the tax only where the tax columns show it.
    total: columns.tax ? amount + taxAmount : amount,
  };
}

/** The sum of the column the grand total stands under: the total, else the amount. */
export const grandTotalOf = (rows: readonly QuotationRow[], columns: QuotationColumns): number =>
  rows.reduce((sum, row) => sum + (columns.total || !columns.amount ? row.total : row.amount), 0);
