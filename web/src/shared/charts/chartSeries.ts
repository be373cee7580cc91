import type { ReactNode } from "react";

/** One drawn series: the row field it reads, its legend and tooltip text, and its mark in a combined chart. */
export type ChartSeries = {
  key: string;
  label: string;
  type?: "bar" | "line";
  color?: string;
};

/** The trend badge beside a card's title. */
export type ChartDelta = { value: string; positive: boolean };

/** Formats a value for the tooltip; `key` is the series key, or "__total__" for the total row. */
export type ChartValueFormatter = (value: number, key: string) => string;

export type TickFormatter = (value: number) => string;

/** What every series chart card takes: its card texts, the rows and series, the axes and the formats. */
export type SeriesChartProps = {
  title: string;
  subtitle?: string;
  data: ReadonlyArray<Record<string, unknown>>;
  series: ChartSeries[];
  xKey: string;
  /** Series drawn against the right-hand axis. */
  rightAxisKeys?: string[];
  loading?: boolean;
  emptyMessage?: string;
  bodyHeight?: number;
  action?: ReactNode;
  valueFormatter?: ChartValueFormatter;
  leftTickFormatter?: TickFormatter;
  rightTickFormatter?: TickFormatter;
  className?: string;
};
