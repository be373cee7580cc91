import { AreaChartCard, formatCompactTick } from "@/shared/charts";
import { formatCurrency, formatNumber } from "@/shared/format";
import type { TradeMonth } from "./stockAnalyticsTypes";

export type TradeTrendChartProps = {
  title: string;
  subtitle: string;
  trend: TradeMonth[] | undefined;
  qty: { label: string; color: string };
  value: { label: string; color: string };
};

/** Monthly quantity (left axis) and value (right axis) of sales or purchases, filled. */
export function TradeTrendChart({ title, subtitle, trend, qty, value }: TradeTrendChartProps) {
  return (
    <AreaChartCard
      title={title}
      subtitle={subtitle}
      data={trend ?? []}
      xKey="label"
      series={[
        { key: "qty", ...qty },
        { key: "value", ...value },
      ]}
      rightAxisKeys={["value"]}
      bodyHeight={260}
      leftTickFormatter={formatCompactTick}
      rightTickFormatter={formatCompactTick}
      valueFormatter={(amount, key) => (key === "value" ? formatCurrency(amount) : formatNumber(amount))}
    />
  );
}
