import { CartesianGrid, Tooltip, XAxis, YAxis } from "recharts";
import { chartGridColor, chartMutedColor } from "./chartColors";
import type { ChartSeries, ChartValueFormatter, TickFormatter } from "./chartSeries";
import { ChartTooltip } from "./ChartTooltip";

// The axes, grid and tooltip every cartesian chart card draws the same way. They are called as
// functions so that the chart receives its own recharts elements.

export type CartesianOptions = {
  xKey: string;
  series: ChartSeries[];
  hasRightAxis: boolean;
  leftTickFormatter?: TickFormatter;
  rightTickFormatter?: TickFormatter;
  valueFormatter?: ChartValueFormatter;
  showTotal?: boolean;
};

export const LEFT_AXIS = "left";
export const RIGHT_AXIS = "right";

const tick = { fontSize: 10, fill: chartMutedColor };
const axisLine = { stroke: chartGridColor, strokeOpacity: 0.5 };

export const chartMargin = (hasRightAxis: boolean) => ({ top: 8, right: hasRightAxis ? 8 : 12, left: 0, bottom: 0 });

/** Which axis a series is drawn against. */
export const axisOf = (key: string, rightAxisKeys: readonly string[]) => (rightAxisKeys.includes(key) ? RIGHT_AXIS : LEFT_AXIS);

export function cartesianParts({ xKey, series, hasRightAxis, leftTickFormatter, rightTickFormatter, valueFormatter, showTotal }: CartesianOptions) {
  return [
    <CartesianGrid key="grid" vertical={false} stroke={chartGridColor} strokeOpacity={0.5} />,
    <XAxis key="x" dataKey={xKey} tick={tick} tickLine={false} axisLine={axisLine} />,
    <YAxis key={LEFT_AXIS} yAxisId={LEFT_AXIS} width={48} tick={tick} tickLine={false} axisLine={false} tickFormatter={leftTickFormatter} />,
    hasRightAxis ? (
      <YAxis
        key={RIGHT_AXIS}
        yAxisId={RIGHT_AXIS}
        orientation="right"
        width={44}
        tick={tick}
        tickLine={false}
        axisLine={false}
        tickFormatter={rightTickFormatter}
      />
    ) : null,
    <Tooltip
      key="tooltip"
      cursor={{ stroke: chartMutedColor, strokeOpacity: 0.4, strokeDasharray: "3 4" }}
      content={(props) => (
        <ChartTooltip
          active={props.active}
          label={props.label}
          payload={props.payload}
          series={series}
          valueFormatter={valueFormatter}
          showTotal={showTotal}
        />
      )}
    />,
  ];
}
