import { useEffect, type RefObject } from "react";
import { contextMenuRegistry, type RegistryEntry } from "./contextMenuRegistry";
import type { ContextMenuItem } from "./contextMenuTypes";

/**
 * Offers `items` in the context menu of the subtree under `ref` while the
 * component is mounted; a new list replaces the registered items.
 */
export function useContextMenuItems(ref: RefObject<Element | null>, items: ContextMenuItem[]): void {
  useEffect(() => {
    const element = ref.current;
    if (!element || items.length === 0) return;
    const entry: RegistryEntry = { element, items };
    contextMenuRegistry.add(entry);
    return () => {
      contextMenuRegistry.delete(entry);
    };
  }, [ref, items]);
}
