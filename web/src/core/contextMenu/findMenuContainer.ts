const modalLayerSelector = [
  "[data-slot='modal-backdrop']",
  "[data-modal-backdrop]",
  ".modal-backdrop",
  "[role='dialog']",
  "[role='alertdialog']",
  "[aria-modal='true']",
  "dialog[open]",
  "[data-floating-ui-portal]",
  "[data-radix-popper-content-wrapper]",
  "[data-react-aria-top-layer]",
  "[popover]:not([popover='manual'])",
].join(",");

const ownMarker = "[data-app-context-menu]";

function isShown(element: Element): boolean {
  if (!element.isConnected) return false;
  if (element.closest("[inert], [aria-hidden='true']")) return false;
  if (element.closest(ownMarker) || element.closest("[data-app-context-menu-portal]")) return false;
  if (element.matches("[popover]") && !element.matches(":popover-open")) return false;
  const style = getComputedStyle(element);
  if (style.display === "none" || style.visibility === "hidden") return false;
  const box = element.getBoundingClientRect();
  return box.width > 0 && box.height > 0;
}

/**
 * Where the menu is drawn: inside the topmost visible modal layer when one is
 * open (its dialog element when it has one), so it stays clickable there;
 * else the host page's "context-menu" element; else nowhere.
 */
export function findMenuContainer(doc: Document = document): HTMLElement | null {
  const layers = [...doc.querySelectorAll<HTMLElement>(modalLayerSelector)].filter(isShown);
  const top = layers.at(-1);
  if (top) {
    const dialog = top.matches("[role='dialog'], [role='alertdialog'], dialog")
      ? top
      : top.querySelector<HTMLElement>("[role='dialog'], [role='alertdialog'], dialog");
    return dialog && isShown(dialog) ? dialog : top;
  }
  return doc.getElementById("context-menu");
}
