/** Seam: the desktop update checker is not built yet; no update check runs. */
export function UpdateChecker() {
  return null;
}
