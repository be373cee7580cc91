import { formatCurrency, formatNumber } from "@/shared/format";
import { AnalyticsTable } from "@/features/sales";
import type { MovementFigures } from "./stockAnalyticsTypes";

/** Month by month: what came in and went out, and the stock left at each month's end. */
export function MovementsPanel({ figures }: { figures: MovementFigures }) {
  return (
    <AnalyticsTable
      title="Monthly Stock Movements"
      subtitle={`Last 12 months · Opening balance: ${formatNumber(figures.initialStock ?? 0)}`}
      rows={figures.trend ?? []}
      rowKey={(month) => month.label}
      emptyHint="No movement data available."
      columns={[
        { key: "label", label: "Month" },
        { key: "arrivedQty", label: "Total In (Qty)", align: "right", render: (month) => formatNumber(month.arrivedQty) },
        { key: "arrivedValue", label: "Total In Value", align: "right", render: (month) => formatCurrency(month.arrivedValue) },
        { key: "dispatchedQty", label: "Total Out (Qty)", align: "right", render: (month) => formatNumber(month.dispatchedQty) },
        { key: "dispatchedValue", label: "Total Out Value", align: "right", render: (month) => formatCurrency(month.dispatchedValue) },
        { key: "monthEndStock", label: "Stock Balance", align: "right", render: (month) => formatNumber(month.monthEndStock) },
        { key: "monthEndStockValue", label: "Stock Value", align: "right", render: (month) => formatCurrency(month.monthEndStockValue) },
      ]}
    />
  );
}
