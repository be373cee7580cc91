export type ZoomLevel = { key: "less" | "normal" | "zoomed"; label: string; percent: number; factor: number };

export const zoomLevels: readonly ZoomLevel[] = [
  { key: "less", label: "Less Zoomed", percent: 90, factor: 0.9 },
  { key: "normal", label: "Normal", percent: 100, factor: 1 },
  { key: "zoomed", label: "Zoomed", percent: 120, factor: 1.2 },
];

/** The level with exactly this factor, else "Normal". */
export function findZoomLevel(factor: number): ZoomLevel {
  return zoomLevels.find((level) => level.factor === factor) ?? zoomLevels[1]!;
}
