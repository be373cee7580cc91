import type { PickerOption } from "./pickerTypes";

/** An id in single mode, a list of ids in multiple mode. */
export type PickerValue = string | string[];
export type SelectionMode = "single" | "multiple";

export const selectedIds = (value: PickerValue | null | undefined): string[] => (Array.isArray(value) ? value.filter(Boolean) : value ? [value] : []);

/** The one id of a single-mode value ("" when none). */
export const singleId = (value: PickerValue): string => (Array.isArray(value) ? (value[0] ?? "") : value);

/** Lower case without accents, for "contains" matching. */
export const foldText = (text: string) =>
  text
    .normalize("NFD")
    .replace(/\p{Diacritic}/gu, "")
    .toLowerCase();

/** Local options whose label contains the text, ignoring case and accents. */
export function filterLocally(options: PickerOption[], text: string): PickerOption[] {
  const needle = foldText(text.trim());
  return needle ? options.filter((option) => foldText(option.label).includes(needle)) : options;
}
