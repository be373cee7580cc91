const pad = (n: number) => String(n).padStart(2, "0");

/** The local day of a time as the date input shows it ("" for none); the year always has four digits. */
export function dayInputText(time: number | undefined): string {
  if (typeof time !== "number" || !Number.isFinite(time)) return "";
  const date = new Date(time);
  return `${String(date.getFullYear()).padStart(4, "0")}-${pad(date.getMonth() + 1)}-${pad(date.getDate())}`;
}

function localTimeOfDay(text: string, hour: number): number | undefined {
  const match = /^(\d{4})-(\d{2})-(\d{2})$/.exec(text);
  if (!match) return undefined;
  // The year is set on its own: the Date constructor reads a year below 100 as 19xx.
  const date = new Date(2000, 0, 1, hour);
  date.setFullYear(Number(match[1]), Number(match[2]) - 1, Number(match[3]));
  return date.getTime();
}

/** A picked day as that day at 12:00 local time; nothing when the input was cleared. */
export const middayOf = (text: string): number | undefined => localTimeOfDay(text, 12);

/** A picked day as that day's local midnight; nothing when the input was cleared. */
export const midnightOf = (text: string): number | undefined => localTimeOfDay(text, 0);
