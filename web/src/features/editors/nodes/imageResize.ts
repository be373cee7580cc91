export const MIN_IMAGE_WIDTH = 40;

export type ResizeCorner = "nw" | "ne" | "sw" | "se";

/**
 * The size while dragging a corner: east corners grow with the pointer moving right, west
 * corners with it moving left; the width stays between 40 px and the container's width and
 * the height keeps the starting aspect ratio.
 */
export function resizedSize(
  start: { width: number; height: number },
  corner: ResizeCorner,
  deltaX: number,
  containerWidth: number,
): { width: number; height: number } {
  const grow = corner === "ne" || corner === "se" ? deltaX : -deltaX;
  const upper = Math.max(MIN_IMAGE_WIDTH, containerWidth);
  const width = Math.min(upper, Math.max(MIN_IMAGE_WIDTH, start.width + grow));
  const ratio = start.width > 0 ? start.height / start.width : 1;
  return { width, height: width * ratio };
}
