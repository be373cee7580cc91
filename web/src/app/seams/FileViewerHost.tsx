/** Seam: the file viewer is not built yet. */
export function FileViewerHost() {
  return null;
}
