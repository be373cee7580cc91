import { formatDayMonthTime } from "@/shared/format";

export const DAY_MS = 86_400_000;

/** "<n> item" / "<n> items". */
export const counted = (count: number, word: string) => `${count} ${word}${count === 1 ? "" : "s"}`;

/** The closing date the send dialog proposes: now plus the user's default whole days; none below 1. */
export function defaultClosingDate(now: number, defaultDays: number): number | undefined {
  const days = Math.floor(defaultDays);
  return Number.isFinite(days) && days >= 1 ? now + days * DAY_MS : undefined;
}

/** "Sent — <q> queued", with ", <s> skipped" when any were skipped. */
export const sentMessage = (queued: readonly unknown[], skipped: readonly unknown[]) =>
  `Sent — ${queued.length} queued${skipped.length ? `, ${skipped.length} skipped` : ""}`;

/** "Closes <day> <month> <hh:mm>" in en-IN, no year. */
export const closesLabel = (closingDate: number) => `Closes ${formatDayMonthTime(closingDate)}`;

export { closingDateError, fromLocalInput, toLocalInput } from "@/features/sourcing";
