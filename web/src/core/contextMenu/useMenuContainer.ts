import { useCallback, useEffect, useState } from "react";
import { findMenuContainer } from "./findMenuContainer";

const watchedAttributes = ["inert", "aria-hidden", "aria-modal", "data-state", "data-open", "open", "popover"];

/**
 * The element the menu is drawn into, recomputed on the next frame after modal layers
 * change, and with `refresh` at once. A layer can leave the page without a change the
 * observer sees (a dialog portalled inside the application's own tree), so the menu
 * refreshes it each time it opens rather than drawing into a dialog that is gone.
 */
export function useMenuContainer(): { container: HTMLElement | null; refresh: () => void } {
  const [container, setContainer] = useState<HTMLElement | null>(() => findMenuContainer());
  const refresh = useCallback(() => setContainer(findMenuContainer()), []);
  useEffect(() => {
    let frame = 0;
    const recompute = () => {
      cancelAnimationFrame(frame);
      frame = requestAnimationFrame(() => setContainer(findMenuContainer()));
    };
    const observer = new MutationObserver(recompute);
    observer.observe(document.body, { childList: true });
    observer.observe(document.body, { subtree: true, attributes: true, attributeFilter: watchedAttributes });
    recompute();
    return () => {
      observer.disconnect();
      cancelAnimationFrame(frame);
    };
  }, []);
  return { container, refresh };
}
