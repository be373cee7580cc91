import { chartDangerColor, chartSuccessColor, ComposedChartCard, formatCompactTick } from "@/shared/charts";
import { formatCurrency, formatNumber } from "@/shared/format";
import type { MovementFigures } from "./stockAnalyticsTypes";

const quantities = (amount: number) => formatNumber(amount);
const rupees = (amount: number) => formatCurrency(amount);

/** The monthly movements drawn: stock balance with arrivals and dispatches, then their values. */
export function MovementChartsPanel({ figures }: { figures: MovementFigures }) {
  const months = figures.trend ?? [];
  return (
    <div className="flex flex-col gap-4">
      <ComposedChartCard
        title="Stock Movement (12 Months)"
        subtitle={`Initial stock before window: ${formatNumber(figures.initialStock ?? 0)}`}
        data={months}
        xKey="label"
        series={[
          { key: "monthEndStock", label: "Stock Balance", type: "bar", color: "#0088F6" },
          { key: "arrivedQty", label: "Arrived", type: "line", color: chartSuccessColor },
          { key: "dispatchedQty", label: "Dispatched", type: "line", color: chartDangerColor },
        ]}
        bodyHeight={300}
        leftTickFormatter={formatCompactTick}
        valueFormatter={quantities}
      />
      <ComposedChartCard
        title="Value Movement"
        subtitle="Arrived value vs dispatched value per month"
        data={months}
        xKey="label"
        series={[
          { key: "arrivedValue", label: "Arrived Value", type: "bar", color: chartDangerColor },
          { key: "dispatchedValue", label: "Dispatched Value", type: "bar", color: chartSuccessColor },
        ]}
        bodyHeight={260}
        leftTickFormatter={formatCompactTick}
        valueFormatter={rupees}
      />
    </div>
  );
}
