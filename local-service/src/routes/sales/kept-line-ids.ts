type Line = Record<string, unknown>;

/**
 * An edit sends the enquiry's whole new line list without line identifiers. Each new line takes
 * the identifier of the first earlier line of the same product code not taken yet, so the
 * purchase orders, quotations and comparisons that name an enquiry line keep pointing at it;
 * a line of a code the enquiry did not have keeps the new identifier it was given.
 */
export function withKeptLineIds(previous: unknown, lines: readonly Line[]): Line[] {
  const earlier = (Array.isArray(previous) ? previous : []).filter((line): line is Line => line !== null && typeof line === "object");
  const taken = new Set<unknown>();
  return lines.map((line) => {
    const match = earlier.find((old) => !taken.has(old._id) && typeof old._id === "string" && old.idOfProductCode === line.idOfProductCode);
    if (!match) return line;
    taken.add(match._id);
    return { ...line, _id: match._id };
  });
}
