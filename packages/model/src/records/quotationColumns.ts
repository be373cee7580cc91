import { amountOf } from "./enquiryAmounts";

/** The flags of a quotation PDF's product table, in the order of the column menu. */
export const quotationColumnKeys = ["srNo", "qty", "unitPrice", "discount", "rate", "amount", "tax", "total", "showGrandTotal"] as const;
export type QuotationColumnKey = (typeof quotationColumnKeys)[number];
export type QuotationColumns = Readonly<Record<QuotationColumnKey, boolean>>;

export const quotationColumnLabels: Readonly<Record<QuotationColumnKey, string>> = {
  srNo: "Sr No.",
  qty: "Quantity",
  unitPrice: "Unit Price",
  discount: "Discount %",
  rate: "Discounted Price",
  amount: "Amount",
  tax: "Tax",
  total: "Total",
  showGrandTotal: "Grand Total Row",
};

/** Every column on except tax and the grand total row. */
export const defaultQuotationColumns: QuotationColumns = {
  srNo: true,
  qty: true,
  unitPrice: true,
  discount: true,
  rate: true,
  amount: true,
  tax: false,
  total: true,
  showGrandTotal: false,
};

type StoredFlags = Readonly<Record<string, unknown>> | null | undefined;

const flag = (stored: StoredFlags, key: string): boolean | undefined => (typeof stored?.[key] === "boolean" ? (stored[key] as boolean) : undefined);

/** The grand total row sums a money column: it needs the total or the amount, or undiscounted prices. */
export const grandTotalAllowed = (columns: QuotationColumns): boolean => columns.total || columns.amount || !columns.discount;

/** The columns with the grand total row switched off while it is not allowed. */
export const withGrandTotalRule = (columns: QuotationColumns): QuotationColumns =>
  grandTotalAllowed(columns) ? columns : { ...columns, showGrandTotal: false };

/** Whether any line carries a discount above 0. */
export const hasDiscountedLine = (lines: ReadonlyArray<{ discountInPercentage?: unknown }> | null | undefined): boolean =>
  (lines ?? []).some((line) => amountOf(line.discountInPercentage) > 0);

/** Without a discounted line the discount columns go; without tax the amount column goes. */
export function adjustColumnsToLines(columns: QuotationColumns, anyDiscount: boolean): QuotationColumns {
  const adjusted = { ...columns };
  if (!anyDiscount) {
    adjusted.discount = false;
    adjusted.rate = false;
  }
  if (!adjusted.tax) adjusted.amount = false;
  return withGrandTotalRule(adjusted);
}

/** A draft's stored columns over the defaults; a configuration from before `amount` existed takes it from `tax`. */
export function columnsFromDraft(stored: StoredFlags, defaults: QuotationColumns = defaultQuotationColumns): QuotationColumns {
  const columns: Record<QuotationColumnKey, boolean> = { ...defaults };
  for (const key of quotationColumnKeys) columns[key] = flag(stored, key) ?? columns[key];
  if (flag(stored, "amount") === undefined) columns.amount = columns.tax;
  return withGrandTotalRule(columns);
}

/**
 * A user's saved column defaults: every flag on unless stored false, except the amount (stored,
 * else the stored tax, else off), the tax (off unless stored) and the grand total row (on only when stored true).
 */
export function columnsFromUserDefaults(stored: StoredFlags): QuotationColumns {
  const onUnlessFalse = (key: QuotationColumnKey) => flag(stored, key) !== false;
  return {
    srNo: onUnlessFalse("srNo"),
    qty: onUnlessFalse("qty"),
    unitPrice: onUnlessFalse("unitPrice"),
    discount: onUnlessFalse("discount"),
    rate: onUnlessFalse("rate"),
    amount: flag(stored, "amount") ?? flag(stored, "tax") ?? false,
    tax: flag(stored, "tax") ?? false,
    total: onUnlessFalse("total"),
    showGrandTotal: flag(stored, "showGrandTotal") === true,
  };
}

/** Whether two column sets show the same columns. */
export const sameColumns = (a: QuotationColumns, b: QuotationColumns): boolean => quotationColumnKeys.every((key) => a[key] === b[key]);
