/**
 * Splits a unit option label "Name (short)" back into its parts: the text before the
 * last bracketed part, and that part. A label without brackets is all name.
 */
export function splitUnitLabel(label: string): { name: string; shortform: string } {
  const brackets = [...label.matchAll(/\(([^()]*)\)/g)];
  const last = brackets.at(-1);
  if (!last || last.index === undefined) return { name: label.trim(), shortform: "" };
  return { name: label.slice(0, last.index).trim(), shortform: (last[1] ?? "").trim() };
}
