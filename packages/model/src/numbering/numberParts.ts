/**
 * The pieces a document number is made of, other than the date: the letter sequence,
 * the revision marker and the zero-padded base counter.
 */

/**
 * 1 to 26 give A to Z; after that the same letter repeats: 27 AA, 28 BB, 52 ZZ, 53 AAA.
 * Below 1 or not finite gives nothing.
 */
export function letterSequence(n: number): string {
  if (!Number.isFinite(n) || n < 1) return "";
  const index = Math.floor(n) - 1;
  return String.fromCharCode(65 + (index % 26)).repeat(Math.floor(index / 26) + 1);
}

export const revisionStyles = ["none", "RXX", "R0X", "RA", "A"] as const;
export type RevisionStyle = (typeof revisionStyles)[number];

/** The revision marker of a style: RXX R01, R0X R1, RA RA, A A; nothing for revision 0 or "none". */
export function revisionSuffix(style: string | undefined, revision: number): string {
  if (!Number.isFinite(revision) || revision < 1) return "";
  const n = Math.floor(revision);
  switch (style) {
    case "RXX":
      return `R${String(n).padStart(2, "0")}`;
    case "R0X":
      return `R${n}`;
    case "RA":
      return `R${letterSequence(n)}`;
    case "A":
      return letterSequence(n);
    default:
      return "";
  }
}

export const minNumberPadding = 1;
export const maxNumberPadding = 10;

/**
 * The base counter with leading zeros up to the padding (1 to 10; 0 or missing counts as 1).
 * Padding is a minimum: a longer base keeps all its digits.
 */
export function paddedBase(base: number, numberPadding: number | undefined): string {
  const padding = Math.min(maxNumberPadding, Math.max(minNumberPadding, Math.floor(numberPadding ?? 0) || minNumberPadding));
  const whole = Number.isFinite(base) ? Math.max(0, Math.floor(base)) : 0;
  return String(whole).padStart(padding, "0");
}

/** Joins the parts that are not empty, so an empty part brings no joiner with it. */
export function joinParts(parts: readonly string[], joiner: string): string {
  return parts.filter((part) => part !== "").join(joiner);
}
