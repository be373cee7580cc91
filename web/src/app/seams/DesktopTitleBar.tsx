/** Seam: the desktop title bar is not built yet; nothing is drawn (as in a browser). */
export function DesktopTitleBar() {
  return null;
}
