/**
 * Compares texts as `a.localeCompare(b)` does (the default locale and options), through one
 * collator made once: the same order at a fraction of the cost when thousands of rows are sorted.
 */
export const compareText: (a: string, b: string) => number = new Intl.Collator().compare;
