import { useEffect, type RefObject } from "react";
import type { ModalEntry } from "./modalTypes";

/** An open drop-down, list or menu: Escape pressed in it is its own, not the modal's. */
const OPEN_INNER_LAYER = '[aria-haspopup][aria-expanded="true"], [role="combobox"][aria-expanded="true"], [role="listbox"], [role="menu"]';

function pressedInOpenInnerLayer(target: EventTarget | null): boolean {
  return target instanceof Element && target.closest(OPEN_INNER_LAYER) !== null;
}

/**
 * Escape closes the innermost open thing only. Pressed in an open drop-down, list or
 * menu it belongs to that (which closes itself), and so does one already handled
 * inside the modal; otherwise it closes the topmost open modal (unless it set
 * `closeOnEsc` false), wherever the focus is. Lower modals never react. A modal the
 * user has entered data into is not closed at once: `closeEdited` asks first.
 */
export function useEscapeClosesTopModal(
  entries: RefObject<ModalEntry[]>,
  close: (id: string, value?: unknown) => void,
  isEdited: (id: string) => boolean,
  closeEdited: (id: string) => void,
): void {
  useEffect(() => {
    // Seen before any handler below could close the inner layer and change the page.
    const innerEscapes = new WeakSet<Event>();
    const onKeyDownCapture = (event: KeyboardEvent) => {
      if (event.key === "Escape" && pressedInOpenInnerLayer(event.target)) innerEscapes.add(event);
    };
    const onKeyDown = (event: KeyboardEvent) => {
      if (event.key !== "Escape" || event.defaultPrevented || event.isComposing || innerEscapes.has(event)) return;
      const open = entries.current.filter((entry) => entry.isOpen);
      const top = open[open.length - 1];
      if (!top || top.options.closeOnEsc === false) return;
      event.preventDefault();
      if (isEdited(top.id)) closeEdited(top.id);
      else close(top.id, undefined);
    };
    window.addEventListener("keydown", onKeyDownCapture, true);
    window.addEventListener("keydown", onKeyDown);
    return () => {
      window.removeEventListener("keydown", onKeyDownCapture, true);
      window.removeEventListener("keydown", onKeyDown);
    };
  }, [entries, close, isEdited, closeEdited]);
}
