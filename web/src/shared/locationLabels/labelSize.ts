/** Label sizes are in inches: 0.5 to 8 in steps of 0.25, 2 by default. */
export const labelSizeLimits = { min: 0.5, max: 8, step: 0.25, fallback: 2 } as const;

export const MM_PER_INCH = 25.4;

/** The size a typed entry stands for: anything that is not a number gives 2; numbers are kept within 0.5 to 8. */
export function parseLabelSize(entry: string | number): number {
  const value = typeof entry === "number" ? entry : entry.trim() === "" ? Number.NaN : Number(entry);
  if (!Number.isFinite(value)) return labelSizeLimits.fallback;
  return Math.min(labelSizeLimits.max, Math.max(labelSizeLimits.min, value));
}

/** One step up or down from a size, kept within the limits. */
export function stepLabelSize(size: number, direction: 1 | -1): number {
  return parseLabelSize(size + direction * labelSizeLimits.step);
}

/** Pixel sizes of a label's code: on screen and as SVG at 96 per inch (the preview capped at 220), and 300 per inch for print. */
export const labelPixels = {
  screen: (sizeInches: number) => Math.round(sizeInches * 96),
  preview: (sizeInches: number) => Math.min(220, Math.round(sizeInches * 96)),
  print: (sizeInches: number) => Math.round(sizeInches * 300),
};
