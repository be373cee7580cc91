import type { ReactNode } from "react";

/** One cell line per product line of a row. */
export function perLine<Line extends object>(lines: readonly Line[] | undefined, render: (line: Line) => ReactNode) {
  return (
    <div className="flex flex-col gap-1">
      {(lines ?? []).map((line, index) => (
        <div key={index}>{render(line)}</div>
      ))}
    </div>
  );
}
