/** What a worksheet computes: either a finished result or a preview of one. */

export type ValueFormat =
  { kind: "money" } | { kind: "number"; decimals?: number; unit?: string } | { kind: "percent"; decimals?: number } | { kind: "text" };

export interface ResultValue {
  value: number | string;
  format: ValueFormat;
}

export interface ResultRow {
  label: string;
  value: ResultValue;
  hint?: string;
}

export interface ResultSection {
  title: string;
  rows: ResultRow[];
}

export interface WorksheetResult {
  label: string;
  value: ResultValue;
  caption?: string;
  sections: ResultSection[];
  note?: string;
}

export interface WorksheetPreview {
  label: string;
  sectionTitle: string;
  rowNames: string[];
  note?: string;
  /** Why the inputs given so far cannot produce a result. */
  problem?: string;
}

export type WorksheetOutcome = { status: "ready"; result: WorksheetResult } | { status: "preview"; preview: WorksheetPreview };

export const DEFAULT_SECTION_TITLE = "Working";

export const money = (value: number): ResultValue => ({ value, format: { kind: "money" } });
export const num = (value: number, decimals?: number, unit?: string): ResultValue => ({
  value,
  format: { kind: "number", decimals, unit },
});
export const percent = (value: number, decimals = 4): ResultValue => ({
  value,
  format: { kind: "percent", decimals },
});
export const text = (value: string): ResultValue => ({ value, format: { kind: "text" } });

export function ready(result: WorksheetResult): WorksheetOutcome {
  return { status: "ready", result };
}

export function preview(
  label: string,
  rowNames: string[],
  options: { sectionTitle?: string; note?: string; problem?: string } = {},
): WorksheetOutcome {
  return {
    status: "preview",
    preview: {
      label,
      rowNames,
      sectionTitle: options.sectionTitle ?? DEFAULT_SECTION_TITLE,
      note: options.note,
      problem: options.problem,
    },
  };
}

/** A typed number: blanks and anything that is not a plain number read as missing. */
export function parseAmount(input: string | undefined): number | undefined {
  if (input == null) return undefined;
  const cleaned = input.replace(/[,\s]/g, "");
  if (cleaned === "" || !/^[+-]?(\d+\.?\d*|\.\d+)$/.test(cleaned)) return undefined;
  const value = Number(cleaned);
  return Number.isFinite(value) ? value : undefined;
}

/** A missing or non-positive quantity counts as one piece. */
export function effectiveQuantity(quantity: number | undefined): number {
  return quantity != null && quantity > 0 ? quantity : 1;
}
