import { time } from "@vornhal/model/common";
import { figureProblem } from "@/shared/forms";

/** Why a picked closing date cannot be saved, if it cannot. */
export function closingDateError(value: number | undefined, now: number, missing: string): string | undefined {
  if (value === undefined || !Number.isFinite(value)) return missing;
  if (value <= now) return "Closing date must be in the future.";
  return figureProblem(time, value, "Closing date") ?? undefined;
}

/** The value of a minute-granular local date-time input for a time, and back. */
export function toLocalInput(time: number): string {
  const date = new Date(time);
  const pad = (part: number) => String(part).padStart(2, "0");
  return `${String(date.getFullYear()).padStart(4, "0")}-${pad(date.getMonth() + 1)}-${pad(date.getDate())}T${pad(date.getHours())}:${pad(date.getMinutes())}`;
}
export const fromLocalInput = (value: string): number | undefined => (value ? new Date(value).getTime() : undefined);
