import { windowCall } from "./desktopBridge";

type Position = { x: number; y: number };
type Size = { width: number; height: number };
type Monitor = { size?: Size } | null;

/** Share of the window (0–100) that lies on a monitor of the given size, whose origin is 0, 0. */
export function visibleShare(position: Position, size: Size, monitor: Size): number {
  if (size.width <= 0 || size.height <= 0) return 0;
  const visibleWidth = Math.max(0, Math.min(position.x + size.width, monitor.width) - Math.max(position.x, 0));
  const visibleHeight = Math.max(0, Math.min(position.y + size.height, monitor.height) - Math.max(position.y, 0));
  return ((visibleWidth * visibleHeight) / (size.width * size.height)) * 100;
}

/** In view: shown, focused, not minimised and at least 60 % on screen. Unknowns count as in view. */
export async function isWindowInView(): Promise<boolean> {
  let minimized: boolean, visible: boolean, focused: boolean;
  try {
    [minimized, visible, focused] = await Promise.all([
      windowCall<boolean>("is_minimized"),
      windowCall<boolean>("is_visible"),
      windowCall<boolean>("is_focused"),
    ]);
  } catch (error) {
    console.error("Error checking window visibility:", error);
    return true;
  }
  if (minimized || !visible || !focused) return false;
  try {
    const [position, size, monitor] = await Promise.all([
      windowCall<Position>("outer_position"),
      windowCall<Size>("outer_size"),
      windowCall<Monitor>("current_monitor"),
    ]);
    if (!monitor?.size) return true;
    const share = visibleShare(position, size, monitor.size);
    console.info(`Window visibility: ${share.toFixed(1)}%`);
    return share >= 60;
  } catch (error) {
    console.error("Error checking screen position:", error);
    return true;
  }
}
