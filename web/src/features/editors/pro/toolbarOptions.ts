export const BLOCK_TYPES = [
  { value: "paragraph", label: "Paragraph" },
  { value: "h1", label: "Heading 1" },
  { value: "h2", label: "Heading 2" },
  { value: "h3", label: "Heading 3" },
  { value: "h4", label: "Heading 4" },
  { value: "h5", label: "Heading 5" },
  { value: "h6", label: "Heading 6" },
  { value: "quote", label: "Quote" },
] as const;

export type BlockType = (typeof BLOCK_TYPES)[number]["value"];

export const FONT_FAMILIES = [
  { label: "Arial", value: "Arial, sans-serif" },
  { label: "Helvetica", value: "Helvetica, sans-serif" },
  { label: "Times New Roman", value: "'Times New Roman', serif" },
  { label: "Georgia", value: "Georgia, serif" },
  { label: "Courier New", value: "'Courier New', monospace" },
  { label: "Verdana", value: "Verdana, sans-serif" },
  { label: "Tahoma", value: "Tahoma, sans-serif" },
  { label: "Trebuchet MS", value: "'Trebuchet MS', sans-serif" },
] as const;

export const FONT_SIZES = [8, 9, 10, 11, 12, 14, 16, 18, 20, 24, 28, 32, 36, 48, 60, 72].map((size) => `${size}px`);

export const LINE_HEIGHTS = [
  { label: "1.0", value: "1" },
  { label: "1.15", value: "1.15" },
  { label: "1.25", value: "1.25" },
  { label: "1.5", value: "1.5" },
  { label: "1.75", value: "1.75" },
  { label: "2.0", value: "2" },
  { label: "2.5", value: "2.5" },
  { label: "3.0", value: "3" },
] as const;

export const DEFAULT_FONT_FAMILY = "Arial, sans-serif";
export const DEFAULT_FONT_SIZE = "16px";
export const DEFAULT_LINE_HEIGHT = "1.5";

const sameFamily = (a: string, b: string) =>
  a
    .replace(/["']/g, "")
    .replace(/\s*,\s*/g, ",")
    .toLowerCase() ===
  b
    .replace(/["']/g, "")
    .replace(/\s*,\s*/g, ",")
    .toLowerCase();

/** The font select's option for a stored family list (quotes and spacing do not matter); null when none fits. */
export function fontFamilyOption(value: string): string | null {
  return FONT_FAMILIES.find((family) => sameFamily(family.value, value))?.value ?? null;
}

/** The line-height select's option; a value that is not one of the eight shows as 1.5. */
export function lineHeightOption(value: string): string {
  const number = Number.parseFloat(value);
  return LINE_HEIGHTS.find((option) => Number.parseFloat(option.value) === number)?.value ?? DEFAULT_LINE_HEIGHT;
}
