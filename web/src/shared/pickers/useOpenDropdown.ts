import { useEffect, type RefObject } from "react";

/**
 * While a picker's drop-down is open: its search box has the focus, and a press
 * anywhere outside the picker closes it.
 */
export function useOpenDropdown(open: boolean, root: RefObject<HTMLElement | null>, search: RefObject<HTMLInputElement | null>, close: () => void) {
  useEffect(() => {
    if (!open) return;
    search.current?.focus();
    const onPointerDown = (event: MouseEvent) => {
      if (root.current && event.target instanceof Node && !root.current.contains(event.target)) close();
    };
    document.addEventListener("mousedown", onPointerDown);
    return () => document.removeEventListener("mousedown", onPointerDown);
  }, [open, root, search, close]);
}
