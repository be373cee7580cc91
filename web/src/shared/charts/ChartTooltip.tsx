import { chartSeriesColor } from "./chartColors";
import type { ChartSeries, ChartValueFormatter } from "./chartSeries";

type PayloadEntry = { dataKey?: unknown; value?: unknown; color?: string; payload?: Record<string, unknown> };

export type ChartTooltipProps = {
  active?: boolean;
  label?: unknown;
  payload?: ReadonlyArray<PayloadEntry>;
  series: ChartSeries[];
  valueFormatter?: ChartValueFormatter;
  showTotal?: boolean;
  /** A field of the hovered row to title the tooltip with, in place of the axis label. */
  titleKey?: string;
};

const asNumber = (value: unknown) => (typeof value === "number" && Number.isFinite(value) ? value : 0);
const plainValue: ChartValueFormatter = (value) => String(value);

/** The hovered row's values, series by series in the chart's order, with an optional total. */
export function ChartTooltip({ active, label, payload = [], series, valueFormatter = plainValue, showTotal = false, titleKey }: ChartTooltipProps) {
  if (!active || payload.length === 0) return null;
  const rows = series.flatMap((entry, index) => {
    const found = payload.find((item) => item.dataKey === entry.key);
    return found
      ? [
          {
            entry,
            color: entry.color ? chartSeriesColor(index, entry.color) : (found.color ?? chartSeriesColor(index)),
            value: asNumber(found.value),
          },
        ]
      : [];
  });
  if (rows.length === 0) return null;
  const titled = titleKey ? payload[0]?.payload?.[titleKey] : undefined;
  const title = titled !== undefined && titled !== null ? String(titled) : String(label ?? "");
  return (
    <div className="rounded-lg border border-border bg-overlay px-3 py-2 text-xs shadow-md">
      <p className="mb-1 font-semibold">{title}</p>
      <ul className="flex flex-col gap-0.5">
        {rows.map(({ entry, color, value }) => (
          <li key={entry.key} className="flex items-center gap-2">
            <span aria-hidden className="size-2 rounded-full" style={{ background: color }} />
            <span className="text-muted">{entry.label}</span>
            <span className="ml-auto font-medium tabular-nums">{valueFormatter(value, entry.key)}</span>
          </li>
        ))}
        {showTotal && rows.length > 1 ? (
          <li className="flex items-center gap-2 border-t border-border pt-0.5">
            <span className="text-muted">Total</span>
            <span className="ml-auto font-semibold tabular-nums">
              {valueFormatter(
                rows.reduce((sum, row) => sum + row.value, 0),
                "__total__",
              )}
            </span>
          </li>
        ) : null}
      </ul>
    </div>
  );
}
