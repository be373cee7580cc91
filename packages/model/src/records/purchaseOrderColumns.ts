import { adjustColumnsToLines, columnsFromDraft, type QuotationColumns } from "./quotationColumns";

/** A purchase order's PDF columns before any choice: every column on except the discount and the tax. */
export const defaultPurchaseOrderColumns: QuotationColumns = {
  srNo: true,
  qty: true,
  unitPrice: true,
  discount: false,
  rate: true,
  amount: true,
  tax: false,
  total: true,
  showGrandTotal: true,
};

/** Where the columns of a purchase order's PDF may come from, most particular first. */
export interface PurchaseOrderColumnSources {
  /** The order's own saved columns. */
  readonly columnConfig?: unknown;
  readonly userColumnDefaults?: unknown;
  readonly firmDefaultColumnConfig?: unknown;
  /** Whether any line of the order carries a discount. */
  readonly hasAnyDiscount: boolean;
}

const isColumnConfig = (value: unknown): value is Record<string, unknown> => value !== null && typeof value === "object" && !Array.isArray(value);

/**
 * The order's own columns as saved; otherwise the user's, the firm's or the built-in ones fitted
 * to the order (no discounted line: no discount columns; no tax: no amount).
 */
export function purchaseOrderColumnsOf(sources: PurchaseOrderColumnSources): QuotationColumns {
  const chosen = [sources.columnConfig, sources.userColumnDefaults, sources.firmDefaultColumnConfig].find(isColumnConfig);
  const columns = columnsFromDraft(chosen, defaultPurchaseOrderColumns);
  return isColumnConfig(sources.columnConfig) ? columns : adjustColumnsToLines(columns, sources.hasAnyDiscount);
}
