import type { ContextMenuItem } from "./contextMenuTypes";

export type RegistryEntry = { element: Element; items: ContextMenuItem[] };

/** Every subtree that offers menu items, one entry per registered root element. */
export const contextMenuRegistry = new Set<RegistryEntry>();

function stepsUp(from: Node, to: Element): number {
  let steps = 0;
  for (let node: Node | null = from; node && node !== to; node = node.parentNode) steps += 1;
  return steps;
}

/**
 * The items for a right-click on `target`: those of every registered subtree
 * that contains it, the outermost subtree's first and the innermost's last.
 */
export function itemsForTarget(target: Node | null, registry: Iterable<RegistryEntry> = contextMenuRegistry): ContextMenuItem[] {
  if (!target) return [];
  return [...registry]
    .filter((entry) => entry.element.contains(target))
    .map((entry) => ({ entry, steps: stepsUp(target, entry.element) }))
    .sort((a, b) => b.steps - a.steps)
    .flatMap(({ entry }) => entry.items);
}
