import { MISSING } from "@/shared/format";

const shortDate = new Intl.DateTimeFormat("en-IN", { day: "2-digit", month: "short", year: "2-digit" });
const shortDateTime = new Intl.DateTimeFormat("en-IN", { day: "2-digit", month: "short", year: "2-digit", hour: "2-digit", minute: "2-digit", hour12: true });

const dateOf = (value: unknown) => {
  if (typeof value !== "string" && typeof value !== "number") return null;
  if (value === "") return null;
  const date = new Date(value);
  return Number.isNaN(date.getTime()) ? null : date;
};

/** "02 Oct 26"; "—" when missing or unreadable. */
export function formatSendListDate(value: unknown): string {
  const date = dateOf(value);
  return date ? shortDate.format(date) : MISSING;
}

/** "02 Oct 26, 03:00 pm"; "—" when missing or unreadable. */
export function formatSendListDateTime(value: unknown): string {
  const date = dateOf(value);
  return date ? shortDateTime.format(date) : MISSING;
}
