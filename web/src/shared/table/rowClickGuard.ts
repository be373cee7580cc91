const interactive = "button, a, input, select, textarea, [role='button']";

/** True when a click landed on something that has its own action, inside the row. */
export function isInteractiveClick(target: EventTarget | null, row: Element): boolean {
  if (!(target instanceof Element)) return false;
  const hit = target.closest(interactive);
  return hit !== null && row.contains(hit) && hit !== row;
}
