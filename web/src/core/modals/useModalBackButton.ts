import { useEffect, useRef, type RefObject } from "react";
import { useLocation } from "react-router-dom";

function historyIndex(state: unknown): number | undefined {
  const index = (state as { idx?: unknown } | null)?.idx;
  return typeof index === "number" ? index : undefined;
}

/**
 * While a modal is open, a browser Back closes the topmost modal instead of
 * leaving the page: the history step is undone at once, and the router never
 * sees either step, so the address stays as it was.
 */
export function useModalBackButton(openCount: RefObject<number>, closeTopmost: () => void): void {
  const location = useLocation();
  const currentIndex = useRef<number | undefined>(undefined);

  useEffect(() => {
    currentIndex.current = historyIndex(window.history.state);
  }, [location]);

  useEffect(() => {
    let ignoreNextPop = false;
    const onPopState = (event: PopStateEvent) => {
      if (ignoreNextPop) {
        ignoreNextPop = false;
        event.stopImmediatePropagation();
        return;
      }
      if (openCount.current <= 0) return;
      event.stopImmediatePropagation();
      ignoreNextPop = true;
      const popped = historyIndex(event.state);
      const before = currentIndex.current;
      // Undo the step the user took (a Back unless the router's index says otherwise).
      const delta = popped !== undefined && before !== undefined && popped !== before ? popped - before : -1;
      window.history.go(-delta);
      closeTopmost();
    };
    // A capture listener on the window runs before the router's own listener.
    window.addEventListener("popstate", onPopState, { capture: true });
    return () => window.removeEventListener("popstate", onPopState, { capture: true });
  }, [openCount, closeTopmost]);
}
