export const MENU_OPEN_BODY_CLASS = "app-context-menu-open";
const styleId = "app-context-menu-selection-style";

/** Keeps the selection painted in the system highlight colours while the menu is open (once per page). */
export function installSelectionStyle(): void {
  if (document.getElementById(styleId)) return;
  const style = document.createElement("style");
  style.id = styleId;
  style.textContent = `body.${MENU_OPEN_BODY_CLASS} ::selection { background: Highlight; color: HighlightText; }`;
  document.head.appendChild(style);
}

/** A full-window layer for the menu, under no pointer events; removed again at unmount. */
export function addPortalLayer(): () => void {
  const layer = document.createElement("div");
  layer.setAttribute("data-app-context-menu-portal", "true");
  Object.assign(layer.style, { position: "fixed", inset: "0", pointerEvents: "none", zIndex: "99999" });
  document.body.appendChild(layer);
  return () => layer.remove();
}
