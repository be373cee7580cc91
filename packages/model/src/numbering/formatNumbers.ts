import { datePrefix, type CalendarDay } from "./datePrefix";
import { cleanTextSuffix, type DocumentNumberFormat, type PoNumberFormat, type RfqNumberFormat } from "./numberFormats";
import { joinParts, letterSequence, paddedBase, revisionSuffix } from "./numberParts";

/** A missing joiner is the default dash; "" (none) is a joiner of its own. */
const joinerOf = (format: { joiner?: string }) => format.joiner ?? "-";

/**
 * A quotation, sample-delivery or delivery-note number: date prefix, padded base and
 * revision joined by the joiner (empty parts left out), then the text suffix with no joiner.
 */
export function formatDocumentNumber(
  format: Partial<DocumentNumberFormat>,
  base: number,
  revision: number,
  time: Date | CalendarDay = new Date(),
): string {
  const number = joinParts(
    [datePrefix(format.prefix, time), paddedBase(base, format.numberPadding), revisionSuffix(format.suffix, revision)],
    joinerOf(format),
  );
  return number + cleanTextSuffix(format.textSuffix ?? "");
}

/**
 * An RFQ number: the vendors of one released cart share the base, and vendor i (from 0)
 * gets the letter sequence of i + 1 (A, B, …, Z, AA, BB, …).
 */
export function formatRfqNumber(format: Partial<RfqNumberFormat>, base: number, letterIndex: number, time: Date | CalendarDay = new Date()): string {
  const letters = Number.isFinite(letterIndex) && letterIndex >= 0 ? letterSequence(letterIndex + 1) : "";
  return joinParts([datePrefix(format.prefix, time), paddedBase(base, format.numberPadding), letters], joinerOf(format));
}

/** A purchase-order number: a static text or date prefix, padded base and revision; no text suffix. */
export function formatPoNumber(format: Partial<PoNumberFormat>, base: number, revision: number, time: Date | CalendarDay = new Date()): string {
  const prefix = format.prefixMode === "static" ? (format.prefixText ?? "").trim() : datePrefix(format.prefix, time);
  return joinParts([prefix, paddedBase(base, format.numberPadding), revisionSuffix(format.suffix, revision)], joinerOf(format));
}
