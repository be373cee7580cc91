/** The chart colours: theme properties with fall-backs, so charts follow the light and dark themes. */
export const chartPalette = [
  "var(--chart-2, var(--primary))",
  "var(--chart-3, var(--primary))",
  "var(--chart-4, var(--primary))",
  "var(--chart-1, var(--primary))",
  "var(--chart-5, var(--primary))",
] as const;
export const chartSuccessColor = "var(--success, #33C866)";
export const chartDangerColor = "var(--danger, #ef4444)";
export const chartGridColor = "var(--border)";
export const chartMutedColor = "var(--muted-foreground, var(--muted))";
export const chartSurfaceColor = "var(--surface, var(--background))";

/** A series' own colour, else the palette's colour for its position. */
export const chartSeriesColor = (index: number, color?: string): string => color || chartPalette[index % chartPalette.length]!;
