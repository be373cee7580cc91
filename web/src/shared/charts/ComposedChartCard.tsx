import type { ReactNode } from "react";
import { Bar, ComposedChart, Line, ResponsiveContainer } from "recharts";
import { cartesianParts, axisOf, chartMargin } from "./cartesianParts";
import { ChartCard } from "./ChartCard";
import type { ChartDelta, SeriesChartProps } from "./chartSeries";
import { curveLook, seriesGradients, useSeriesChart } from "./seriesChart";

export type ComposedChartCardProps = SeriesChartProps & {
  metric?: ReactNode;
  metricLabel?: string;
  delta?: ChartDelta;
  showTotal?: boolean;
};

/** Bars and lines over one x axis, in a chart card: bars fade to the bottom with rounded tops, lines are smooth. */
export function ComposedChartCard({
  data,
  series,
  xKey,
  rightAxisKeys = [],
  loading = false,
  bodyHeight = 280,
  valueFormatter,
  leftTickFormatter,
  rightTickFormatter,
  showTotal,
  ...card
}: ComposedChartCardProps) {
  const { still, colored, fillOf, gradientStem } = useSeriesChart(series);
  const hasRightAxis = rightAxisKeys.length > 0;
  return (
    <ChartCard {...card} series={colored} loading={loading} empty={!loading && data.length === 0} bodyHeight={bodyHeight}>
      <ResponsiveContainer width="100%" height={bodyHeight}>
        <ComposedChart data={[...data]} margin={chartMargin(hasRightAxis)}>
          {seriesGradients(colored, gradientStem, 1, 0.55)}
          {cartesianParts({ xKey, series: colored, hasRightAxis, leftTickFormatter, rightTickFormatter, valueFormatter, showTotal })}
          {colored.map((entry, index) =>
            entry.type === "line" ? (
              <Line key={entry.key} yAxisId={axisOf(entry.key, rightAxisKeys)} dataKey={entry.key} name={entry.label} {...curveLook(entry, still)} />
            ) : (
              <Bar
                key={entry.key}
                yAxisId={axisOf(entry.key, rightAxisKeys)}
                dataKey={entry.key}
                name={entry.label}
                fill={fillOf(index)}
                maxBarSize={22}
                radius={[6, 6, 0, 0]}
                isAnimationActive={!still}
                animationDuration={600}
                animationEasing="ease-out"
              />
            ),
          )}
        </ComposedChart>
      </ResponsiveContainer>
    </ChartCard>
  );
}
