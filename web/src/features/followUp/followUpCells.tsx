import { formatDate } from "@/shared/format";
import type { ReactNode } from "react";

/** A time as a short date, "—" when there is none. */
export const dateOrDash = (time: number | null | undefined) => (time ? formatDate(time) : "—");

/** One entry a line, such as a product's name or quantity per line of a record. */
export function perLine<Line extends { _id?: string }>(lines: readonly Line[] | undefined, render: (line: Line) => ReactNode) {
  return (
    <div className="flex flex-col gap-1">
      {(lines ?? []).map((line, index) => (
        <div key={line._id ?? index}>{render(line)}</div>
      ))}
    </div>
  );
}

/** Each date on its own line, "—" when there is none. */
export function dateLines(dates: readonly number[] | undefined) {
  if (!dates?.length) return "—";
  return (
    <div className="flex flex-col">
      {dates.map((time, index) => (
        <span key={`${time}-${index}`}>{formatDate(time)}</span>
      ))}
    </div>
  );
}
