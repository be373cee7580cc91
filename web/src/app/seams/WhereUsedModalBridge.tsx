/** Seam: the where-used modal bridge is not built yet. */
export function WhereUsedModalBridge() {
  return null;
}
