import { motion, useReducedMotion } from "framer-motion";
import { TrendingDown, TrendingUp } from "lucide-react";
import type { ReactNode } from "react";
import { mergeClassNames } from "@/core/theme";
import { chartSeriesColor } from "./chartColors";
import type { ChartDelta, ChartSeries } from "./chartSeries";

export type ChartCardProps = {
  title: string;
  subtitle?: string;
  metric?: ReactNode;
  metricLabel?: string;
  delta?: ChartDelta;
  series?: ChartSeries[];
  action?: ReactNode;
  loading?: boolean;
  empty?: boolean;
  emptyMessage?: string;
  bodyHeight?: number;
  className?: string;
  children?: ReactNode;
};

const entranceEase = [0.22, 1, 0.36, 1] as const;

function Legend({ series }: { series: ChartSeries[] }) {
  return (
    <ul className="hidden items-center gap-3 text-xs text-muted sm:flex" aria-label="Legend">
      {series.map((entry, index) => (
        <li key={entry.key} className="flex items-center gap-1.5">
          <span aria-hidden className="size-2 rounded-full" style={{ background: chartSeriesColor(index, entry.color) }} />
          {entry.label}
        </li>
      ))}
    </ul>
  );
}

function DeltaBadge({ delta }: { delta: ChartDelta }) {
  const Icon = delta.positive ? TrendingUp : TrendingDown;
  return (
    <span
      className={mergeClassNames(
        "inline-flex items-center gap-1 rounded-full px-2 py-0.5 text-xs font-medium",
        delta.positive ? "bg-success/15 text-success" : "bg-danger/15 text-danger",
      )}
    >
      <Icon aria-hidden className="size-3" />
      {delta.value}
    </span>
  );
}

/** The frame of every chart: title, legend, trend badge and headline figure over a body of fixed height. */
export function ChartCard({
  title,
  subtitle,
  metric,
  metricLabel,
  delta,
  series = [],
  action,
  loading = false,
  empty = false,
  emptyMessage = "No data to display.",
  bodyHeight = 260,
  className,
  children,
}: ChartCardProps) {
  const still = useReducedMotion() ?? false;
  let body: ReactNode = children;
  if (loading) body = <div role="status" aria-label="Loading chart" className="size-full animate-pulse rounded-lg bg-default" />;
  else if (empty) body = <div className="flex size-full items-center justify-center text-sm text-muted">{emptyMessage}</div>;
  return (
    <motion.section
      aria-label={title}
      initial={{ opacity: 0, y: still ? 0 : 10 }}
      animate={{ opacity: 1, y: 0 }}
      transition={{ duration: 0.35, ease: entranceEase }}
      className={mergeClassNames("flex flex-col gap-2 rounded-xl border border-border bg-surface p-3", className)}
    >
      <header className="flex items-start justify-between gap-3">
        <div className="min-w-0">
          <h3 className="truncate text-sm font-semibold">{title}</h3>
          {subtitle ? <p className="text-xs text-muted">{subtitle}</p> : null}
        </div>
        <div className="flex shrink-0 items-center gap-2">
          {series.length > 0 ? <Legend series={series} /> : null}
          {delta ? <DeltaBadge delta={delta} /> : null}
          {action}
        </div>
      </header>
      {metric !== undefined ? (
        <div>
          <p className="text-2xl font-semibold tabular-nums">{metric}</p>
          {metricLabel ? <p className="text-xs text-muted">{metricLabel}</p> : null}
        </div>
      ) : null}
      <div style={{ height: bodyHeight }}>{body}</div>
    </motion.section>
  );
}
