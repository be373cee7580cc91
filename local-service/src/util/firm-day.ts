import type { CalendarDay } from "@vornhal/model/numbering";

/**
 * The firm's days are the days of its calendar in its own zone, whatever the zone of the host
 * the service runs on. Every day, month and financial year the service works out goes through here.
 */
export const firmTimeZone = "Asia/Kolkata";

const dayMs = 86_400_000;

const calendarFormat = new Intl.DateTimeFormat("en-CA", {
  timeZone: firmTimeZone,
  year: "numeric",
  month: "2-digit",
  day: "2-digit",
  hour: "2-digit",
  minute: "2-digit",
  second: "2-digit",
  hourCycle: "h23",
});

/** The wall-clock fields of an instant in the firm's zone. */
function firmClockOf(instant: number) {
  const parts = Object.fromEntries(calendarFormat.formatToParts(new Date(instant)).map((part) => [part.type, Number(part.value)]));
  return { year: parts.year!, month: parts.month!, day: parts.day!, hour: parts.hour!, minute: parts.minute!, second: parts.second! };
}

/** How far the firm's clock runs ahead of UTC at an instant, in milliseconds. */
function firmOffsetAt(instant: number): number {
  const clock = firmClockOf(instant);
  const wallAsUtc = Date.UTC(clock.year, clock.month - 1, clock.day, clock.hour, clock.minute, clock.second);
  return wallAsUtc - (instant - (((instant % 1000) + 1000) % 1000));
}

const pad = (value: number, digits = 2) => String(value).padStart(digits, "0");
const dayText = ({ year, month, day }: CalendarDay) => `${pad(year, 4)}-${pad(month)}-${pad(day)}`;

/** The firm's calendar day of an instant. */
export function firmCalendarDayOf(instant: number | Date): CalendarDay {
  const { year, month, day } = firmClockOf(typeof instant === "number" ? instant : instant.getTime());
  return { year, month, day };
}

/** "YYYY-MM-DD" of an instant in the firm's calendar (local midnight never slips to the UTC day before). */
export const firmDayOf = (instant: number) => dayText(firmCalendarDayOf(instant));

/** "YYYY-MM" of an instant in the firm's calendar. */
export const firmMonthKeyOf = (instant: number) => firmDayOf(instant).slice(0, 7);

/** The instant the firm's day begins (00:00:00.000 on its clock); months and days out of range roll over. */
export function firmDayStart({ year, month, day }: CalendarDay): number {
  const wallAsUtc = Date.UTC(year, month - 1, day);
  // The offset is looked up twice so that a zone changing its offset near midnight still lands on the day's first instant.
  const guess = wallAsUtc - firmOffsetAt(wallAsUtc);
  return wallAsUtc - firmOffsetAt(guess);
}

/** The last millisecond of the firm's day. */
export function firmDayEnd({ year, month, day }: CalendarDay): number {
  return firmDayStart({ year, month, day: day + 1 }) - 1;
}

/**
 * The calendar day a filter bound names. Pickers send a day as the epoch milliseconds of its UTC
 * midnight, or of its last UTC millisecond; either way the UTC date of the bound is the day chosen.
 */
export function dayNamedByBound(bound: number): CalendarDay {
  const at = new Date(Math.floor(bound / dayMs) * dayMs);
  return { year: at.getUTCFullYear(), month: at.getUTCMonth() + 1, day: at.getUTCDate() };
}

/**
 * Whether an instant falls within a range of the firm's days named by filter bounds: from the start
 * of the first day to the end of the last, both on the firm's clock. An unset bound leaves that side open.
 */
export function inFirmDays(instant: number | undefined, start: number | undefined, end: number | undefined): boolean {
  if (start === undefined && end === undefined) return true;
  if (instant === undefined || !Number.isFinite(instant)) return false;
  if (start !== undefined && instant < boundInstant(start, "start")) return false;
  return end === undefined || instant <= boundInstant(end, "end");
}

/** The first or last instant of the day a bound names, each worked out once: a list tests thousands of records against the same bounds. */
const boundInstants = new Map<string, number>();
const maxBoundInstants = 1000;

function boundInstant(bound: number, side: "start" | "end"): number {
  const key = `${side} ${bound}`;
  let instant = boundInstants.get(key);
  if (instant === undefined) {
    if (boundInstants.size >= maxBoundInstants) boundInstants.clear();
    const day = dayNamedByBound(bound);
    instant = side === "start" ? firmDayStart(day) : firmDayEnd(day);
    boundInstants.set(key, instant);
  }
  return instant;
}
