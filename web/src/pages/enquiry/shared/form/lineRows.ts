/** What the page keeps beside each form line, moved and removed together with it. */
export type LineRowData = {
  /** Stable React key "pk-<n>"; n comes from a page counter and is never reused. */
  key: string;
  collapsed: boolean;
  /** The description the line's editor starts from (a loaded record's, else empty). */
  initialDescription: string;
  /** The stored line's `_id`, when the line was loaded with a record. */
  storedId?: string;
};

/** Hands out row keys for one page; a removed row's key is never given again. */
export function rowKeyCounter(): () => string {
  let next = 0;
  return () => `pk-${next++}`;
}

/** Swaps positions `a` and `b` of a copy of the list; out-of-range positions change nothing. */
export function swapped<T>(list: readonly T[], a: number, b: number): T[] {
  if (a < 0 || b < 0 || a >= list.length || b >= list.length) return [...list];
  const copy = [...list];
  copy[a] = list[b] as T;
  copy[b] = list[a] as T;
  return copy;
}

export const without = <T>(list: readonly T[], index: number): T[] => list.filter((_, at) => at !== index);
