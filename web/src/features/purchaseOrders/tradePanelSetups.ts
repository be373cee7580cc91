import type { AnalyticsRowAction } from "@/features/sales";
import type { PurchaseFigures, PurchaseRow, SaleRow, SalesFigures } from "./stockAnalyticsTypes";
import type { TradePanelProps } from "./TradePanel";
import { purchaseColumns, saleColumns } from "./tradeColumns";

/** The sales tab: the trend, the largest and dearest sales and the latest ones. */
export const salesPanel = (figures: SalesFigures, view: AnalyticsRowAction<SaleRow>): TradePanelProps<SaleRow> => ({
  chart: {
    title: "Sales Trend (12 Months)",
    subtitle: "Quantity and value sold per month",
    trend: figures.trend,
    qty: { label: "Qty Sold", color: "#6366f1" },
    value: { label: "Value Sold", color: "#10b981" },
  },
  tables: [
    { title: "Highest Amount", subtitle: "Top 10 by total line value", rows: figures.highestAmount, emptyHint: "No sales data." },
    { title: "Highest Price/Unit", subtitle: "Top 10 by per-unit sell price", rows: figures.highestPrice, emptyHint: "No sales data." },
    { title: "Recent Sales", subtitle: "Latest 15 enquiries (PO arrived) + orders combined", rows: figures.recent, emptyHint: "No recent sales." },
  ],
  columns: saleColumns,
  view,
});

/** The purchase tab: the trend, the dearest purchases and the latest ones. */
export const purchasePanel = (figures: PurchaseFigures, view: AnalyticsRowAction<PurchaseRow>): TradePanelProps<PurchaseRow> => ({
  chart: {
    title: "Purchase Trend (12 Months)",
    subtitle: "Quantity ordered and value per month",
    trend: figures.trend,
    qty: { label: "Qty Ordered", color: "#f59e0b" },
    value: { label: "Value", color: "#ef4444" },
  },
  tables: [
    { title: "Highest Price/Unit", subtitle: "Top 5 by per-unit purchase price", rows: figures.highestPrice, emptyHint: "No purchase data." },
    { title: "Recent Purchases", subtitle: "Latest 5 purchase orders", rows: figures.recent, emptyHint: "No recent purchases." },
  ],
  columns: purchaseColumns,
  view,
});
