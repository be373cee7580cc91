/** A criterion is set when it holds a non-blank value. */
export const isSet = (value: string | undefined): value is string => value !== undefined && value.trim() !== "";

/** How many of the criteria are set; a range counts once whichever of its ends is set. */
export const countSet = (criteria: ReadonlyArray<string | undefined | readonly [string | undefined, string | undefined]>) =>
  criteria.filter((criterion) => (Array.isArray(criterion) ? criterion.some(isSet) : isSet(criterion as string | undefined))).length;

/** "<n> filter", or "filters" for more than one. */
export const filterChipLabel = (count: number) => `${count} ${count === 1 ? "filter" : "filters"}`;
