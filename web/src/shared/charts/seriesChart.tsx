import { useReducedMotion } from "framer-motion";
import { useId } from "react";
import { chartSeriesColor, chartSurfaceColor } from "./chartColors";
import type { ChartSeries } from "./chartSeries";

export type ColoredSeries = ChartSeries & { color: string };

/** A chart's series with their colours settled, the id stem of their gradients, and whether to animate. */
export function useSeriesChart(series: ChartSeries[]) {
  const still = useReducedMotion() ?? false;
  const gradientStem = useId().replace(/:/g, "");
  const colored: ColoredSeries[] = series.map((entry, index) => ({ ...entry, color: chartSeriesColor(index, entry.color) }));
  return { still, colored, fillOf: (index: number) => `url(#${gradientStem}-${index})`, gradientStem };
}

/** One vertical gradient per series, from `top` opacity at the top to `bottom` at the bottom. */
export function seriesGradients(colored: ColoredSeries[], gradientStem: string, top: number, bottom: number) {
  return (
    <defs>
      {colored.map((entry, index) => (
        <linearGradient key={entry.key} id={`${gradientStem}-${index}`} x1="0" y1="0" x2="0" y2="1">
          <stop offset="0%" stopColor={entry.color} stopOpacity={top} />
          <stop offset="100%" stopColor={entry.color} stopOpacity={bottom} />
        </linearGradient>
      ))}
    </defs>
  );
}

/** How every line and area is drawn: smooth, no dots, a ringed dot where hovered, easing in unless motion is reduced. */
export const curveLook = (entry: ColoredSeries, still: boolean) =>
  ({
    type: "monotone",
    stroke: entry.color,
    strokeWidth: 2.4,
    dot: false,
    activeDot: { r: 5, strokeWidth: 2, stroke: chartSurfaceColor },
    isAnimationActive: !still,
    animationDuration: 700,
    animationEasing: "ease-out",
  }) as const;
