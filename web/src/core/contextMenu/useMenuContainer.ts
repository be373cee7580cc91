import { useEffect, useState } from "react";
import { findMenuContainer } from "./findMenuContainer";

const watchedAttributes = ["inert", "aria-hidden", "aria-modal", "data-state", "data-open", "open", "popover"];

/** The element the menu is drawn into, recomputed on the next frame after modal layers change. */
export function useMenuContainer(): HTMLElement | null {
  const [container, setContainer] = useState<HTMLElement | null>(() => findMenuContainer());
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
  return container;
}
