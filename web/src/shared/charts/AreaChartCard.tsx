import { Area, AreaChart, ResponsiveContainer } from "recharts";
import { cartesianParts, axisOf, chartMargin } from "./cartesianParts";
import { ChartCard } from "./ChartCard";
import type { SeriesChartProps } from "./chartSeries";
import { curveLook, seriesGradients, useSeriesChart } from "./seriesChart";

export type AreaChartCardProps = SeriesChartProps;

/** Smooth lines over filled areas that fade downwards, in a chart card. */
export function AreaChartCard({
  data,
  series,
  xKey,
  rightAxisKeys = [],
  loading = false,
  bodyHeight = 260,
  valueFormatter,
  leftTickFormatter,
  rightTickFormatter,
  ...card
}: AreaChartCardProps) {
  const { still, colored, fillOf, gradientStem } = useSeriesChart(series);
  const hasRightAxis = rightAxisKeys.length > 0;
  return (
    <ChartCard {...card} series={colored} loading={loading} empty={!loading && data.length === 0} bodyHeight={bodyHeight}>
      <ResponsiveContainer width="100%" height={bodyHeight}>
        <AreaChart data={[...data]} margin={chartMargin(hasRightAxis)}>
          {seriesGradients(colored, gradientStem, 0.35, 0)}
          {cartesianParts({ xKey, series: colored, hasRightAxis, leftTickFormatter, rightTickFormatter, valueFormatter })}
          {colored.map((entry, index) => (
            <Area
              key={entry.key}
              yAxisId={axisOf(entry.key, rightAxisKeys)}
              dataKey={entry.key}
              name={entry.label}
              {...curveLook(entry, still)}
              fill={fillOf(index)}
            />
          ))}
        </AreaChart>
      </ResponsiveContainer>
    </ChartCard>
  );
}
