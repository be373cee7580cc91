import type { LabelDirection } from "./columnTypes";

const alignClass: Record<LabelDirection, string> = { left: "text-left", right: "text-right", center: "text-center" };

/** A column's own direction, else the last column right and the others left; a lone column is left. */
export function cellAlignment(direction: LabelDirection | undefined, index: number, count: number): string {
  if (count <= 1) return alignClass.left;
  if (direction) return alignClass[direction];
  return index === count - 1 ? alignClass.right : alignClass.left;
}
