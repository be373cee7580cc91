import { useEffect, type RefObject } from "react";
import type { ModalEntry } from "./modalTypes";

/**
 * Escape closes the topmost open modal (unless it set `closeOnEsc` false),
 * wherever the focus is; lower modals never react. An Escape already handled
 * inside the modal (a popover or menu closing) does not reach the window.
 */
export function useEscapeClosesTopModal(
  entries: RefObject<ModalEntry[]>,
  close: (id: string, value?: unknown) => void,
): void {
  useEffect(() => {
    const onKeyDown = (event: KeyboardEvent) => {
      if (event.key !== "Escape" || event.defaultPrevented || event.isComposing) return;
      const open = entries.current.filter((entry) => entry.isOpen);
      const top = open[open.length - 1];
      if (!top || top.options.closeOnEsc === false) return;
      event.preventDefault();
      close(top.id, undefined);
    };
    window.addEventListener("keydown", onKeyDown);
    return () => window.removeEventListener("keydown", onKeyDown);
  }, [entries, close]);
}
