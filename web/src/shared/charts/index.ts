export { ChartCard, type ChartCardProps } from "./ChartCard";
export { ChartTooltip, type ChartTooltipProps } from "./ChartTooltip";
export { ComposedChartCard, type ComposedChartCardProps } from "./ComposedChartCard";
export { AreaChartCard, type AreaChartCardProps } from "./AreaChartCard";
export { formatCompactTick } from "./compactTick";
export type { ChartSeries, ChartDelta, ChartValueFormatter, SeriesChartProps, TickFormatter } from "./chartSeries";
export {
  chartPalette,
  chartSuccessColor,
  chartDangerColor,
  chartGridColor,
  chartMutedColor,
  chartSurfaceColor,
  chartSeriesColor,
} from "./chartColors";
