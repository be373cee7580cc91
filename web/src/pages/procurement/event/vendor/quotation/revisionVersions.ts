import type { QuotationRead } from "./quotationRead";

/** A submitted quotation as the history reads it. */
export type QuotationVersionSource = QuotationRead;

export type QuotationVersion = { number: number; isCurrent: boolean; quotation: QuotationVersionSource };

/** The current quotation and the earlier ones, newest first, numbered down from the count. */
export function quotationVersions(
  history: readonly QuotationVersionSource[] | null | undefined,
  current: QuotationVersionSource | null | undefined,
): QuotationVersion[] {
  const all = [
    ...(current ? [{ quotation: current, isCurrent: true }] : []),
    ...(history ?? []).map((quotation) => ({ quotation, isCurrent: false })),
  ];
  // A stable sort: at equal times the current one stays ahead.
  const newestFirst = all.sort((a, b) => Number(b.quotation.submittedAt ?? 0) - Number(a.quotation.submittedAt ?? 0));
  return newestFirst.map((version, index) => ({ ...version, number: newestFirst.length - index }));
}

export const versionCountText = (count: number) => `${count} version${count === 1 ? "" : "s"}`;
