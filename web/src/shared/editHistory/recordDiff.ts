/**
 * A pure before-and-after comparison of two revisions of a record: its header fields and its lines.
 * Values are compared as serialised text, so the number 5 and the text "5" differ. The enquiry and
 * purchase-order edit histories use it, each with its own fields.
 */

export type LineStatus = "added" | "removed" | "changed" | "unchanged";

export type LineDifference<L> = {
  /** The line's code identifier as text, with the occurrence appended for the second and later lines of one code. */
  id: string;
  status: LineStatus;
  old?: L;
  new?: L;
  changedFields: string[];
};

const serialised = (value: unknown): string => JSON.stringify(value) ?? "undefined";

/** True when the two values serialise differently. */
export const valuesDiffer = (before: unknown, after: unknown): boolean => serialised(before) !== serialised(after);

/** The fields (in the order given) whose values differ between the two records. */
export function changedFieldsOf<T extends object>(before: T | undefined, after: T | undefined, fields: readonly (keyof T & string)[]): string[] {
  return fields.filter((field) => valuesDiffer(before?.[field], after?.[field]));
}

/**
 * Gives each line a key of its code and occurrence, so that the nth line of a code meets the nth line
 * of the same code on the other side, and two lines of one code never fold into one row.
 */
function keyedByOccurrence<L>(lines: readonly L[], codeOf: (line: L) => unknown): { key: string; line: L }[] {
  const seen = new Map<string, number>();
  return lines.map((line) => {
    const code = String(codeOf(line) ?? "");
    const occurrence = seen.get(code) ?? 0;
    seen.set(code, occurrence + 1);
    return { key: occurrence === 0 ? code : `${code}#${occurrence + 1}`, line };
  });
}

/**
 * Matches old and new lines by code and occurrence: the rows are the old lines in old order, then the
 * lines that are only new. A matched pair is "changed" when any compared field differs.
 */
export function diffLines<L extends object>(
  oldLines: readonly L[] | null | undefined,
  newLines: readonly L[] | null | undefined,
  codeOf: (line: L) => unknown,
  fields: readonly (keyof L & string)[],
): LineDifference<L>[] {
  const olds = keyedByOccurrence(oldLines ?? [], codeOf);
  const news = keyedByOccurrence(newLines ?? [], codeOf);
  const newByKey = new Map(news.map((entry) => [entry.key, entry.line]));
  const oldKeys = new Set(olds.map((entry) => entry.key));
  const rows: LineDifference<L>[] = olds.map(({ key, line }) => {
    if (!newByKey.has(key)) return { id: key, status: "removed", old: line, changedFields: [] };
    const after = newByKey.get(key)!;
    const changedFields = changedFieldsOf(line, after, fields);
    return { id: key, status: changedFields.length ? "changed" : "unchanged", old: line, new: after, changedFields };
  });
  for (const { key, line } of news) {
    if (!oldKeys.has(key)) rows.push({ id: key, status: "added", new: line, changedFields: [] });
  }
  return rows;
}

/** One labelled header row of the comparison. */
export type FieldRow<T> = { label: string; valueOf: (record: T) => unknown };

export type FieldRowDifference = { label: string; before: unknown; after: unknown; changed: boolean };

/** The header rows with their before and after values and whether they differ. */
export function diffFieldRows<T>(before: T | undefined, after: T | undefined, rows: readonly FieldRow<T>[]): FieldRowDifference[] {
  return rows.map(({ label, valueOf }) => {
    const was = before === undefined ? undefined : valueOf(before);
    const is = after === undefined ? undefined : valueOf(after);
    return { label, before: was, after: is, changed: valuesDiffer(was, is) };
  });
}

/** How many differences a revision holds: differing header rows plus lines that are not unchanged. */
export const countChanges = (headers: readonly FieldRowDifference[], lines: readonly LineDifference<unknown>[]): number =>
  headers.filter((row) => row.changed).length + lines.filter((line) => line.status !== "unchanged").length;

/** What one kind of record compares between two revisions. */
export type RevisionFields<T, L extends object> = {
  /** The detail rows, always shown. */
  rows: readonly FieldRow<T>[];
  /** The row naming the contact person, and the rows that follow it only when that person changed. */
  contact: { label: string; rows: readonly FieldRow<T>[]; counted: boolean };
  linesOf: (record: T) => readonly L[] | null | undefined;
  codeOf: (line: L) => unknown;
  lineFields: readonly (keyof L & string)[];
};

export type RevisionDiff<L> = {
  details: FieldRowDifference[];
  products: LineDifference<L>[];
  changeCount: number;
};

/**
 * The comparison of one edit: the detail rows (with the contact rows when the contact person changed),
 * the lines, and how many changes it holds. Contact rows count only where the record's fields say so.
 */
export function diffRevision<T, L extends object>(before: T | undefined, after: T | undefined, fields: RevisionFields<T, L>): RevisionDiff<L> {
  const main = diffFieldRows(before, after, fields.rows);
  const contactChanged = main.find((row) => row.label === fields.contact.label)?.changed ?? false;
  const contact = contactChanged ? diffFieldRows(before, after, fields.contact.rows) : [];
  const products = diffLines(before && fields.linesOf(before), after && fields.linesOf(after), fields.codeOf, fields.lineFields);
  return { details: [...main, ...contact], products, changeCount: countChanges(fields.contact.counted ? [...main, ...contact] : main, products) };
}
