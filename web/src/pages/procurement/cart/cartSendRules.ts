export const DAY_MS = 86_400_000;

/** "<n> item" / "<n> items". */
export const counted = (count: number, word: string) => `${count} ${word}${count === 1 ? "" : "s"}`;

/** The closing date the send dialog proposes: now plus the user's default whole days; none below 1. */
export function defaultClosingDate(now: number, defaultDays: number): number | undefined {
  const days = Math.floor(defaultDays);
  return Number.isFinite(days) && days >= 1 ? now + days * DAY_MS : undefined;
}

/** Why a picked closing date cannot be saved, if it cannot. */
export function closingDateError(value: number | undefined, now: number, missing: string): string | undefined {
  if (value === undefined || !Number.isFinite(value)) return missing;
  if (value <= now) return "Closing date must be in the future.";
  return undefined;
}

/** "Sent — <q> queued", with ", <s> skipped" when any were skipped. */
export const sentMessage = (queued: readonly unknown[], skipped: readonly unknown[]) =>
  `Sent — ${queued.length} queued${skipped.length ? `, ${skipped.length} skipped` : ""}`;

/** "Closes <day> <month> <hh:mm>" in en-IN, no year. */
export const closesLabel = (closingDate: number) =>
  `Closes ${new Date(closingDate).toLocaleString("en-IN", { day: "numeric", month: "short", hour: "2-digit", minute: "2-digit" })}`;

/** The value of a minute-granular local date-time input for a time, and back. */
export function toLocalInput(time: number): string {
  const date = new Date(time);
  const pad = (part: number) => String(part).padStart(2, "0");
  return `${date.getFullYear()}-${pad(date.getMonth() + 1)}-${pad(date.getDate())}T${pad(date.getHours())}:${pad(date.getMinutes())}`;
}
export const fromLocalInput = (value: string): number | undefined => (value ? new Date(value).getTime() : undefined);
